#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "lua/values.h"
#include "ui/input/touch_event_data.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <span>

namespace Engine {
class FigureDrawable;
}

namespace Quarlow::UI::Live2D {

/// Gets the subscriber's table, the hit area's name, the touch, and the window table of the drawable.
using PointerEventDelegate =
    std::function<void(const LuaTable& self, const std::string& name,
                       MirvEventSystem::TouchEventData eventData, const LuaTable& selfLuaWindow)>;

/// The pointer-down subscriptions of one figure. Each waits until it is bound, and is then one listener on
/// every drawable that can be hit.
class HitAreaListeners {
public:
    /// They count from 1, and are never reused.
    using Handle = std::int64_t;

    Handle Add(PointerEventDelegate pointEvent, LuaTable selfLuaTable);
    /// Bound or still waiting. An unknown handle is ignored.
    void Remove(Handle handle);

    bool HasWaiting() const { return !waiting_.empty(); }
    /// Binds all that wait. It runs scripts, as the drawables get their window tables.
    void Bind(std::span<const Ref<Engine::FigureDrawable>> drawables);

private:
    struct Listener {
        Ref<SceneObject> object;
        int handle;
    };

    struct Subscription {
        PointerEventDelegate pointEvent;
        LuaTable selfLuaTable;
        std::vector<Listener> listeners;
    };

    void Listen(Handle handle, const Engine::FigureDrawable& drawable);

    OrderedMap<Handle, Subscription, Base::OwnHash<Handle>> subscriptions_;
    std::deque<Handle> waiting_;
    Handle lastHandle_ = 0;
};

} // namespace Quarlow::UI::Live2D
