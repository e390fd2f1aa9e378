#pragma once

#include "core/vocabulary.h"
#include "engine/animation/state_machine_behaviour.h"

#include <string>

namespace Quarlow {

/// Reports the state that carries it to the `StateEventTrigger` of the animator's object, if there is one.
class StateBehaviour : public Engine::StateMachineBehaviour {
public:
    static Description<StateBehaviour> Describe();

    void OnStateEnter(Engine::Animator& animator, Engine::AnimatorStateInfo state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, Engine::AnimatorStateInfo state, int layer) override;
    void OnStateExit(Engine::Animator& animator, Engine::AnimatorStateInfo state, int layer) override;

private:
    /// What listeners are told; it need not be the state's own name.
    std::string stateName_;
};

} // namespace Quarlow
