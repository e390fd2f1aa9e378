#pragma once

#include "engine/scene/asset.h"

namespace Engine {

class Animator;

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    /// The hash of the state's name; 0 for a layer that does not exist.
    int shortNameHash = 0;
    /// Laps since the state's start. It passes 1 also when the clip does not loop.
    float normalizedTime = 0;
};

/// Code on a state of a controller. One instance serves every animator that runs the controller, so it keeps
/// nothing between calls. An exception ends only the call that threw it.
class StateMachineBehaviour : public Asset {
public:
    static Description<StateMachineBehaviour> Describe();

    virtual void OnStateEnter(Animator& /*animator*/, AnimatorStateInfo /*state*/, int /*layer*/) {}
    /// In every frame that ends in the state, save the one that entered it.
    virtual void OnStateUpdate(Animator& /*animator*/, AnimatorStateInfo /*state*/, int /*layer*/) {}
    /// Not when the animator is reset, destroyed or given another controller.
    virtual void OnStateExit(Animator& /*animator*/, AnimatorStateInfo /*state*/, int /*layer*/) {}
};

} // namespace Engine
