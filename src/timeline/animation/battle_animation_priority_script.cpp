/*
 * Declares the fields of a component that holds one integer priority for each battle animation.
 * Its function ties each public member to the name it is declared under, and there is no other
 * logic. The defaults come from the member initialisers in the header.
 */
#include "timeline/animation/battle_animation_priority_script.h"

#include "engine/scene/declaration.h"

namespace Quarlow::Animation {

// A member added to the header needs a Field line here too, or the declaration does not cover it.
// The list follows the header's order, which makes a gap easy to spot.
Description<BattleAnimationPriorityScript> BattleAnimationPriorityScript::Describe() {
    using Self = BattleAnimationPriorityScript;
    // The names are the member names with a capital first letter, except Attacked_RedOnly, which
    // stands for attackedRedOnly. They are separate strings, so renaming a member does not change
    // them. Unlike BattleAniPriorityScript, this component is not declared OnePerObject.
    return Engine::Declare<Self, Component>("Quarlow.Animation.BattleAnimationPriorityScript")
        .Field("Attack", &Self::attack)
        .Field("Attack2", &Self::attack2)
        .Field("AttackStart", &Self::attackStart)
        .Field("AttackLoop", &Self::attackLoop)
        .Field("AttackEnd", &Self::attackEnd)
        .Field("BattleIdle", &Self::battleIdle)
        .Field("DeadDisappear", &Self::deadDisappear)
        .Field("Freeze", &Self::freeze)
        .Field("Hit", &Self::hit)
        .Field("HitBack", &Self::hitBack)
        .Field("MagicStart", &Self::magicStart)
        .Field("MagicLoop", &Self::magicLoop)
        .Field("MagicEnd", &Self::magicEnd)
        .Field("Magic2Start", &Self::magic2Start)
        .Field("Magic2Loop", &Self::magic2Loop)
        .Field("Magic2End", &Self::magic2End)
        .Field("Magic3Start", &Self::magic3Start)
        .Field("Magic3Loop", &Self::magic3Loop)
        .Field("Magic3End", &Self::magic3End)
        .Field("Magic", &Self::magic)
        .Field("Magic2", &Self::magic2)
        .Field("Magic3", &Self::magic3)
        .Field("Magic4", &Self::magic4)
        .Field("Magic5", &Self::magic5)
        .Field("Magic6", &Self::magic6)
        .Field("Magic7", &Self::magic7)
        .Field("Magic8", &Self::magic8)
        .Field("Magic9", &Self::magic9)
        .Field("Magic10", &Self::magic10)
        .Field("Magic11", &Self::magic11)
        .Field("MagicStartSpecial", &Self::magicStartSpecial)
        .Field("Move", &Self::move)
        .Field("MoveLoop", &Self::moveLoop)
        .Field("MoveEnd", &Self::moveEnd)
        .Field("Revive", &Self::revive)
        .Field("Special", &Self::special)
        .Field("TimeStop", &Self::timeStop)
        .Field("Victory", &Self::victory)
        .Field("Weak", &Self::weak)
        .Field("MoveSkill1", &Self::moveSkill1)
        .Field("MoveSkill2", &Self::moveSkill2)
        .Field("DisappearSkill", &Self::disappearSkill)
        .Field("AppearSkill", &Self::appearSkill)
        .Field("Attacked_RedOnly", &Self::attackedRedOnly)
        .Field("Attacked", &Self::attacked);
}

} // namespace Quarlow::Animation
