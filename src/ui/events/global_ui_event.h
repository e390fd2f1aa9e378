#pragma once

#include "ui/events/ui_events.h"

namespace Quarlow::UI {

/// Every touch receiver fires these before and after its own listeners of a press, a release and a click,
/// with its own window table. They last for the whole run.
/// What a listener raises is an error in the app log under "UIEvent"; nothing else fails.
class GlobalUIEvent {
public:
    static Event::PointerEvent& PointerWillDownEvent() { return Immortal<Events>().willDown; }
    static Event::PointerEvent& PointerDidDownEvent() { return Immortal<Events>().didDown; }
    static Event::PointerEvent& PointerWillUpEvent() { return Immortal<Events>().willUp; }
    static Event::PointerEvent& PointerDidUpEvent() { return Immortal<Events>().didUp; }
    static Event::PointerEvent& PointerWillClickEvent() { return Immortal<Events>().willClick; }
    static Event::PointerEvent& PointerDidClickEvent() { return Immortal<Events>().didClick; }

private:
    struct Events {
        Event::PointerEvent willDown, didDown, willUp, didUp, willClick, didClick;
    };
};

} // namespace Quarlow::UI
