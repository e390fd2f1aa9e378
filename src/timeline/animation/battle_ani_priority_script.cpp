/*
 * Looks up animation priorities by name in a table that is saved as a list. FillList copies the
 * table into the list before a save, and FillTable rebuilds the table from the list after a load.
 * Lookups and additions touch only the table.
 */
#include "timeline/animation/battle_ani_priority_script.h"

#include "engine/scene/declaration.h"

namespace Quarlow::Animation::BattleAniPriority {

Description<AnimationObject> AnimationObject::Describe() {
    return Engine::DeclareRecord<AnimationObject>()
        .Field("name", &AnimationObject::name)
        .Field("value", &AnimationObject::value);
}

Description<BattleAniPriorityScript> BattleAniPriorityScript::Describe() {
    return Engine::Declare<BattleAniPriorityScript, Component>(
               "Quarlow.Animation.BattleAniPriority.BattleAniPriorityScript")
        .Field("animationObjectList", &BattleAniPriorityScript::animationObjectList_)
        .BeforeSave(&BattleAniPriorityScript::FillList)
        .AfterLoad(&BattleAniPriorityScript::FillTable)
        .OnePerObject();
}

int BattleAniPriorityScript::GetPriority(const std::string& animationName) const {
    const int* priority = priorityDict_.Find(animationName);
    return priority ? *priority : 0;
}

void BattleAniPriorityScript::AddBattleAniPriority(const std::string& animationName, int value) {
    priorityDict_.TryAdd(animationName, value);
}

void BattleAniPriorityScript::FillList() {
    // Emptied first, or each save would append the whole table again.
    animationObjectList_.clear();
    for (const auto& [name, value] : priorityDict_) {
        animationObjectList_.push_back({name, value});
    }
}

void BattleAniPriorityScript::FillTable() {
    priorityDict_.Clear();
    for (const auto& [name, value] : animationObjectList_) {
        // Loading Hit 5 and then Hit 9 leaves Hit 5 and an empty name with 0. A further repeat
        // adds nothing, as the empty name is then taken.
        if (!priorityDict_.TryAdd(name, value)) {
            AddBattleAniPriority(); // A repeated name leaves a blank entry in its place.
        }
    }
}

} // namespace Quarlow::Animation::BattleAniPriority
