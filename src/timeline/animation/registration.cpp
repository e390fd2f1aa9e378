/*
 * Registers the animation types with the engine and releases the helper's assets at shutdown.
 */
#include "timeline/animation/registration.h"

#include "timeline/animation/animation_event_behaviour.h"
#include "timeline/animation/animation_helper.h"
#include "timeline/animation/animator_keeper.h"
#include "timeline/animation/battle_ani_priority_script.h"
#include "timeline/animation/battle_animation_priority_script.h"
#include "timeline/animation/state_behaviour.h"
#include "timeline/animation/state_event_trigger.h"

namespace Quarlow {

void RegisterAnimationHelperTypes() {
    // Both are needed, because the keeper's declaration requires the store component.
    Engine::RegisterType<AnimatorKeeper, AnimatorKeeper_Store>();
    Engine::RegisterType<AnimationEventBehaviour, StateBehaviour, StateEventTrigger>();
    // AnimationObject is not listed: it is declared as a record, the list element of
    // BattleAniPriorityScript, and not as a component.
    Engine::RegisterType<Animation::BattleAniPriority::BattleAniPriorityScript,
                         Animation::BattleAnimationPriorityScript>();
}

void ShutDownAnimationHelpers() {
    AnimationHelper::ReleaseAnimationAssets();
}

} // namespace Quarlow
