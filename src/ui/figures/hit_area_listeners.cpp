/*
 * Keeps pointer-down subscriptions in two steps. `Add` stores one and queues its handle; `Bind`
 * later empties the queue and puts a listener on each drawable. Binding can run scripts that add
 * or remove subscriptions, so handles are looked up again instead of holding on to references.
 */
#include "ui/figures/hit_area_listeners.h"

#include "engine/figures/figure_drawable.h"
#include "ui/events/event_trigger_helper.h"

namespace Quarlow::UI::Live2D {

using PointerDown = EventTriggerHelper::PointerDown;

HitAreaListeners::Handle HitAreaListeners::Add(PointerEventDelegate pointEvent, LuaTable selfLuaTable) {
    const Handle handle = ++lastHandle_;
    subscriptions_.Add(handle, {std::move(pointEvent), std::move(selfLuaTable)});
    waiting_.push_back(handle);
    return handle;
}

void HitAreaListeners::Remove(Handle handle) {
    // A handle still in the queue must leave it too, or a later `Bind` would take up a
    // subscription that has ended.
    std::erase(waiting_, handle);
    if (const std::optional<Subscription> subscription = subscriptions_.Take(handle)) {
        for (const Listener& listener : subscription->listeners) {
            PointerDown::Remove(listener.object, listener.handle);
        }
    }
}

void HitAreaListeners::Bind(std::span<const Ref<Engine::FigureDrawable>> drawables) {
    while (HasWaiting()) {
        const Handle handle = waiting_.front();
        // Taken off before any script can run, so a subscription added meanwhile simply joins the
        // end and is bound by this same loop.
        waiting_.pop_front();
        for (const Ref<Engine::FigureDrawable> drawable : drawables) {
            // Asked for every drawable, as listening on the one before may have removed the
            // subscription.
            if (drawable && subscriptions_.Contains(handle)) {
                Listen(handle, *drawable);
            }
        }
    }
}

void HitAreaListeners::Listen(Handle handle, const Engine::FigureDrawable& drawable) {
    const Subscription& subscription = subscriptions_.At(handle);
    // The closure owns copies, so it does not depend on the map entry staying in place.
    auto report = [pointEvent = subscription.pointEvent, self = subscription.selfLuaTable,
                   name = drawable.hitArea](const auto& eventData, const LuaTable& window) {
        if (pointEvent) {
            pointEvent(self, name, eventData, window);
        }
    };
    const Ref<SceneObject> object = drawable.OwnerRef();
    const int listener = PointerDown::Add(object, std::move(report));
    // The script that made the drawable's window table may have ended the subscription.
    if (Subscription* remaining = subscriptions_.Find(handle)) {
        remaining->listeners.push_back({object, listener});
    } else {
        PointerDown::Remove(object, listener);
    }
}

} // namespace Quarlow::UI::Live2D
