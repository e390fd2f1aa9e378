/*
 * Forwards a state's enter, update and exit callbacks to the StateEventTrigger on the animator's
 * object, along with the name configured for the state.
 */
#include "timeline/animation/state_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "timeline/animation/state_event_trigger.h"

namespace Quarlow {

Description<StateBehaviour> StateBehaviour::Describe() {
    return Engine::Declare<StateBehaviour, StateMachineBehaviour>("Quarlow.StateBehaviour")
        .Field("StateName", &StateBehaviour::stateName_);
}

void StateBehaviour::OnStateEnter(Engine::Animator& animator, Engine::AnimatorStateInfo state, int) {
    // Looked up at each callback, so a trigger added later is still found. The layer is not passed
    // on, so listeners cannot tell from the arguments which layer the state is in.
    if (const auto trigger = animator.Owner().GetComponent<StateEventTrigger>()) {
        trigger->OnStateEnterCallBack(stateName_, state);
    }
}

void StateBehaviour::OnStateUpdate(Engine::Animator& animator, Engine::AnimatorStateInfo state, int) {
    if (const auto trigger = animator.Owner().GetComponent<StateEventTrigger>()) {
        trigger->OnStateUpdateCallBack(stateName_, state);
    }
}

void StateBehaviour::OnStateExit(Engine::Animator& animator, Engine::AnimatorStateInfo state, int) {
    if (const auto trigger = animator.Owner().GetComponent<StateEventTrigger>()) {
        trigger->OnStateExitCallBack(stateName_, state);
    }
}

} // namespace Quarlow
