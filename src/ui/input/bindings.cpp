/*
 * Gives scripts the touch event data and the keyboard queries. The data is bound field by field,
 * and the queries are static functions on a name that has no C++ type behind it.
 */
#include "ui/input/registration.h"

#include "engine/toolkit/input/input.h"
#include "lua/registry.h"
#include "ui/input/touch_event_data.h"

namespace Quarlow::UI {

using MirvEventSystem::TouchEventData;

void BindInput(Scripting::Registry& registry) {
    // The empty constructor lets scripts build event data of their own.
    registry.Class<TouchEventData>("Quarlow.UI.MirvEventSystem.TouchEventData")
        .Constructor<>()
        .Field<&TouchEventData::pressPosition>("pressPosition")
        .Field<&TouchEventData::position>("position")
        .Field<&TouchEventData::delta>("delta")
        .Field<&TouchEventData::deltaTime>("deltaTime")
        .Field<&TouchEventData::pressure>("pressure")
        .Field<&TouchEventData::xSpeed>("xSpeed")
        .Field<&TouchEventData::ySpeed>("ySpeed")
        .Field<&TouchEventData::scale>("scale")
        .Field<&TouchEventData::zoomAngle>("zoomAngle")
        .Field<&TouchEventData::zoomCentralPos>("zoomCentralPos");

    // The script names differ from the C++ ones: `GetKeyDown` is `KeyPressed`, `GetKey` is
    // `KeyHeld` and `GetKeyUp` is `KeyReleased`.
    registry.Class("Quarlow.UI.MirvEventSystem.InputProvider")
        .Static<&Engine::Input::KeyPressed>("GetKeyDown")
        .Static<&Engine::Input::KeyHeld>("GetKey")
        .Static<&Engine::Input::KeyReleased>("GetKeyUp");
}

} // namespace Quarlow::UI
