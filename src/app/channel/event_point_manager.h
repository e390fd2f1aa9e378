/*
 * Keeps the event ids and the entry points that scripts use, while both functions have empty
 * bodies and return without effect.
 */
#pragma once

#include "base/enum_names.h"

#include <string_view>

namespace Quarlow {

enum class EventPointPlatform { Quarlow = 1, UMeng = 2 };

// The list is written by hand, so a new platform has to be added here too. The argument serves
// only to pick the overload by its type.
constexpr auto EnumNames(EventPointPlatform) {
    return Base::Enumerators<EventPointPlatform::Quarlow, EventPointPlatform::UMeng>();
}

/// Event points go to no service any more. The calls remain because scripts make them.
class EventPointManager {
public:
    static constexpr std::string_view kLaunch = "Test_Launch";
    static constexpr std::string_view kLuaInit = "Test_LuaInit";
    static constexpr std::string_view kGameFsmInit = "Test_GameFSMInit";
    static constexpr std::string_view kSdkLogin = "Test_SDKLogin";
    static constexpr std::string_view kSdkLoginSuccess = "Test_SDKLoginSuccess";
    static constexpr std::string_view kGameLogin = "Test_GameLogin";
    static constexpr std::string_view kGameLoginSuccess = "Test_GameLoginSuccess";
    // The text is the id, not the constant's name: this one is spelled with an "S" before
    // "EnterWorld".
    static constexpr std::string_view kEnterWorld = "Test_SEnterWorld";

    static void Init() {}
    static void TriggerEvent(std::string_view /*eventId*/, EventPointPlatform /*platform*/) {}
};

} // namespace Quarlow
