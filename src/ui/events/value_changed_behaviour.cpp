/*
 * Connects the signals of the engine's controls to this component's events, adding the window
 * table to each value. The connections are made once, on waking, so a control added later goes
 * unheard.
 */
#include "ui/events/value_changed_behaviour.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/input_field.h"
#include "engine/toolkit/widgets/toggle.h"

namespace Quarlow::UI {

Description<ValueChangedBehaviour> ValueChangedBehaviour::Describe() {
    return Engine::Declare<ValueChangedBehaviour, BaseEventComponent>("Quarlow.UI.ValueChangedBehaviour")
        .OnePerObject();
}

void ValueChangedBehaviour::ClearAllEvents() {
    valueChanged.Clear();
    inputValueChanged.Clear();
    scrollValueChanged.Clear();
    inputEditEnd.Clear();
}

template <class Control, class ControlSignal, class Registry>
void ValueChangedBehaviour::Forward(ControlSignal signal, Registry& event) {
    // A control that the object lacks is passed over, so OnWake can try every kind.
    if (Control* control = Owner().GetComponent<Control>().Get()) {
        connections_.emplace_back((control->*signal).Connect([this, &event](const auto& value) {
            event.FireEvent(value, luaWindow_.Table());
        }));
    }
}

void ValueChangedBehaviour::OnWake() {
    luaWindow_.Fetch(Owner());
    // Fetching the window table can end this component's life, and nothing may be connected after
    // that.
    if (!IsAlive()) {
        return;
    }
    Forward<Engine::Toggle>(&Engine::Toggle::valueChanged, valueChanged);
    Forward<Engine::InputField>(&Engine::TextInput::valueChanged, inputValueChanged);
    Forward<Engine::InputField>(&Engine::TextInput::editEnded, inputEditEnd);
    Forward<Engine::RichInputField>(&Engine::TextInput::valueChanged, inputValueChanged);
    Forward<Engine::ScrollBar>(&Engine::ScrollBar::valueChanged, scrollValueChanged);
}

void ValueChangedBehaviour::OnDestroy() {
    // The handlers hold `this` and a reference to one of its events, so they must be cut off
    // before the component goes.
    connections_.clear();
    ClearAllEvents();
}

} // namespace Quarlow::UI
