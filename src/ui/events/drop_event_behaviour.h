#pragma once

#include "core/events/base_event_component.h"
#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"

namespace Quarlow::UI {

/// Makes its object a place where drags can be dropped.
class DropEventBehaviour : public Common::BaseEventComponent {
public:
    static Description<DropEventBehaviour> Describe();

    /// For the touch receiver of the dragged object.
    void OnDrop(const Event::TouchEventData& eventData, const LuaTable& sourceLuaWindow) const;
    void ClearAllEvents() override { dropEvent.Clear(); }

    Event::DropEvent dropEvent;

private:
    void OnWake() override { luaWindow_.Fetch(Owner()); }

    CachedWindow luaWindow_;
};

} // namespace Quarlow::UI
