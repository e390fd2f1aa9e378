/*
 * Passes a drop on to the listeners with two window tables, first the target's own and then the
 * dragged object's. Both have the same type, so swapping them would compile unnoticed.
 */
#include "ui/events/drop_event_behaviour.h"

#include "engine/scene/declaration.h"

namespace Quarlow::UI {

Description<DropEventBehaviour> DropEventBehaviour::Describe() {
    return Engine::Declare<DropEventBehaviour, BaseEventComponent>("Quarlow.UI.DropEventBehaviour")
        .OnePerObject();
}

void DropEventBehaviour::OnDrop(const Event::TouchEventData& eventData,
                                const LuaTable& sourceLuaWindow) const {
    dropEvent.FireEvent(eventData, luaWindow_.Table(), sourceLuaWindow);
}

} // namespace Quarlow::UI
