/*
 * Declares the behaviour as a kind of asset without saved fields of its own.
 */
#include "engine/animation/state_machine_behaviour.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<StateMachineBehaviour> StateMachineBehaviour::Describe() {
    return Declare<StateMachineBehaviour, Asset>("Engine.StateMachineBehaviour");
}

} // namespace Engine
