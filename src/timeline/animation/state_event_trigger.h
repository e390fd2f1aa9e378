#pragma once

#include "core/events/base_event_component.h"
#include "core/events/listener_registry.h"
#include "engine/animation/state_machine_behaviour.h"

#include <string>

namespace Quarlow {

namespace Animation::Event {

/// The name that the state's `StateBehaviour` gives, and the state's normalised time.
struct StateEvent : Common::HandlePassingRegistry<StateEvent, std::string, float> {
    static constexpr Common::FailureLog kFailureLog{"StateEvent", "Exception {0}"};
};

} // namespace Animation::Event

/// Holds the listeners for those states of its object's animator that carry a `StateBehaviour`.
class StateEventTrigger : public Common::BaseEventComponent {
public:
    using StateEvent = Animation::Event::StateEvent;

    static Description<StateEventTrigger> Describe();

    StateEvent& StateEnterEvent() { return stateEnterEvent_; }
    StateEvent& StateUpdateEvent() { return stateUpdateEvent_; }
    StateEvent& StateExitEvent() { return stateExitEvent_; }

    void OnStateEnterCallBack(const std::string& name, Engine::AnimatorStateInfo state);
    void OnStateUpdateCallBack(const std::string& name, Engine::AnimatorStateInfo state);
    void OnStateExitCallBack(const std::string& name, Engine::AnimatorStateInfo state);
    void ClearAllEvents() override;

private:
    StateEvent stateEnterEvent_;
    StateEvent stateUpdateEvent_;
    StateEvent stateExitEvent_;
};

} // namespace Quarlow
