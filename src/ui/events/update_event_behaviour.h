/*
 * Declares a component with two events of the same type, told apart only by the step that fires
 * them. Listeners of one don't hear the other, and ClearAllEvents empties both.
 */
#pragma once

#include "core/events/base_event_component.h"
#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"

namespace Quarlow::UI {

/// Reports every frame to its listeners.
class UpdateEventBehaviour : public Common::BaseEventComponent {
public:
    static Description<UpdateEventBehaviour> Describe();

    void ClearAllEvents() override;

    Event::UpdateEvent updateEvent;
    Event::UpdateEvent lateUpdateEvent;

private:
    void OnWake() override { luaWindow_.Fetch(Owner()); }
    void OnFrame() override;
    void OnLateFrame() override;

    CachedWindow luaWindow_;
};

} // namespace Quarlow::UI
