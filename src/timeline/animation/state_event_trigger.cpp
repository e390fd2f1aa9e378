/*
 * Fires the enter, update or exit event with the given name and the state's normalised time; the
 * three registries are separate, so a listener hears only the kind it joined.
 */
#include "timeline/animation/state_event_trigger.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<StateEventTrigger> StateEventTrigger::Describe() {
    return Engine::Declare<StateEventTrigger, BaseEventComponent>("Quarlow.StateEventTrigger").OnePerObject();
}

void StateEventTrigger::OnStateEnterCallBack(const std::string& name, Engine::AnimatorStateInfo state) {
    stateEnterEvent_.FireEvent(name, state.normalizedTime);
}

void StateEventTrigger::OnStateUpdateCallBack(const std::string& name, Engine::AnimatorStateInfo state) {
    stateUpdateEvent_.FireEvent(name, state.normalizedTime);
}

void StateEventTrigger::OnStateExitCallBack(const std::string& name, Engine::AnimatorStateInfo state) {
    stateExitEvent_.FireEvent(name, state.normalizedTime);
}

// An event added to this class has to be cleared here as well, or its listeners would outlast the
// call.
void StateEventTrigger::ClearAllEvents() {
    stateEnterEvent_.Clear();
    stateUpdateEvent_.Clear();
    stateExitEvent_.Clear();
}

} // namespace Quarlow
