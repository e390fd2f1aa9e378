#pragma once

#include "core/events/base_event_component.h"
#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"

#include <vector>

namespace Quarlow::UI {

/// Reports the changes of the engine's controls that are on its object when it wakes.
class ValueChangedBehaviour : public Common::BaseEventComponent {
public:
    static Description<ValueChangedBehaviour> Describe();

    void ClearAllEvents() override;

    /// Of a toggle.
    Event::ValueChanged valueChanged;
    /// Of either kind of input field.
    Event::InputFieldValueChanged inputValueChanged;
    Event::ScrollBarValueChanged scrollValueChanged;
    /// Of a plain input field only.
    Event::InputFieldValueChanged inputEditEnd;

private:
    void OnWake() override;
    void OnDestroy() override;

    template <class Control, class ControlSignal, class Registry>
    void Forward(ControlSignal signal, Registry& event);

    CachedWindow luaWindow_;
    std::vector<ScopedConnection> connections_;
};

} // namespace Quarlow::UI
