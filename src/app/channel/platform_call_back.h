#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Receives the Java layer's messages about initialisation, login, logout and quitting.
class PlatformCallBack final : public Component {
public:
    static constexpr const char* kCallbackName = "SdkCallBackObj";

    static Description<PlatformCallBack> Describe();

    /// Puts the one receiver on the object of that name, which survives scene changes.
    static void Init();

    void InitCallBack(const std::string& json);
    void LoginCallBack(const std::string& json);
    void LoginFailCallback(const std::string& json);
    void LogoutCallBack(const std::string& json);
    void QuitCallBack(const std::string& json);
};

} // namespace Quarlow
