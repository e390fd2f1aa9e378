#pragma once

#include "engine/scene/component.h"
#include "scene/maps/event_map.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Quarlow::G7::Scene {

/// On a dungeon's actor: holds the dungeon's events, and tells the scripts of its jump point and battles.
/// What a script raises reaches the caller.
class InteractiveTest final : public Component {
public:
    using BattleEndCallback = std::function<void(Vector2Int cell, const std::string& battleId)>;

    static Description<InteractiveTest> Describe();

    /// The callback is one for all instances.
    void LoadFromMemory(Map::EventMap map, BattleEndCallback callback);
    /// Absent until a dungeon is generated.
    const std::optional<Map::EventMap>& Events() const { return eventMap_; }
    static const BattleEndCallback& Callback();

    static void AddJumpPoint(int x, int y);
    /// The id is a decimal number, and reaches the scripts as an integer.
    static void AddDynamicLuaBattleEvent(Vector2Int cell, std::string_view battleId);

private:
    std::optional<Map::EventMap> eventMap_;
};

} // namespace Quarlow::G7::Scene
