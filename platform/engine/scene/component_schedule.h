#pragma once

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

/// Keeps, for each `Callback`, the running components that take it. Internal to the scene engine.
class ComponentSchedule {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    /// Starts the components enabled since the last call, which only then get per-frame callbacks.
    static void StartNewcomers();

    static Roster<Component>& Takers(Callback callback);
};

} // namespace Engine
