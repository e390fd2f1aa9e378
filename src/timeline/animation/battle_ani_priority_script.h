#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Quarlow::Animation::BattleAniPriority {

struct AnimationObject {
    static Description<AnimationObject> Describe();

    std::string name;
    int value = 0;
};

/// The priorities of a battle character's animations, by name.
class BattleAniPriorityScript : public Component {
public:
    static Description<BattleAniPriorityScript> Describe();

    /// 0 for an unknown name.
    int GetPriority(const std::string& animationName) const;
    /// The first value for a name wins.
    void AddBattleAniPriority(const std::string& animationName = "", int value = 0);

private:
    void FillList();
    void FillTable();

    OrderedMap<std::string, int> priorityDict_;
    /// The saved form of the table.
    std::vector<AnimationObject> animationObjectList_;
};

} // namespace Quarlow::Animation::BattleAniPriority
