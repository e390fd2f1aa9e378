/*
 * Fires one event in the frame step and another in the late step, both with the frame's time and
 * the window table fetched on waking. OnePerObject lets all listeners of an object share one
 * component.
 */
#include "ui/events/update_event_behaviour.h"

#include "engine/scene/declaration.h"
#include "engine/scene/time.h"

namespace Quarlow::UI {

Description<UpdateEventBehaviour> UpdateEventBehaviour::Describe() {
    return Engine::Declare<UpdateEventBehaviour, BaseEventComponent>("Quarlow.UI.UpdateEventBehaviour")
        .OnePerObject();
}

void UpdateEventBehaviour::ClearAllEvents() {
    updateEvent.Clear();
    lateUpdateEvent.Clear();
}

void UpdateEventBehaviour::OnFrame() {
    updateEvent.FireEvent(Time::DeltaTime(), luaWindow_.Table());
}

void UpdateEventBehaviour::OnLateFrame() {
    lateUpdateEvent.FireEvent(Time::DeltaTime(), luaWindow_.Table());
}

} // namespace Quarlow::UI
