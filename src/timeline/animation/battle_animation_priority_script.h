/*
 * Holds plain integers whose defaults run from 1 to 100, with ties between some animations;
 * nothing here compares them.
 */
#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::Animation {

/// A priority for each of the usual battle animations. Content carries it, but the priorities that scripts
/// ask for are those of `BattleAniPriorityScript`.
class BattleAnimationPriorityScript : public Component {
public:
    static Description<BattleAnimationPriorityScript> Describe();

    int attack = 10;
    int attack2 = 11;
    // Of the three phases the loop has the smallest value and the start the largest: 12, 13, 14.
    int attackStart = 14;
    int attackLoop = 12;
    int attackEnd = 13;

    int battleIdle = 5;
    int deadDisappear = 90;
    int freeze = 80;
    int hit = 81;
    int hitBack = 82;

    // The three families repeat 22, 20 and 21, so magicStart, magic2Start and magic3Start tie.
    int magicStart = 22;
    int magicLoop = 20;
    int magicEnd = 21;
    int magic2Start = 22;
    int magic2Loop = 20;
    int magic2End = 21;
    int magic3Start = 22;
    int magic3Loop = 20;
    int magic3End = 21;

    // From here to magicStartSpecial the values rise by one, 50 to 61; the four skill entries
    // below go on with 62 to 65.
    int magic = 50;
    int magic2 = 51;
    int magic3 = 52;
    int magic4 = 53;
    int magic5 = 54;
    int magic6 = 55;
    int magic7 = 56;
    int magic8 = 57;
    int magic9 = 58;
    int magic10 = 59;
    int magic11 = 60;
    int magicStartSpecial = 61;

    int move = 1;
    int moveLoop = 2;
    int moveEnd = 3;
    int revive = 91;
    int special = 1;
    int timeStop = 1;
    int victory = 100;
    int weak = 83;
    int moveSkill1 = 62;
    int moveSkill2 = 63;
    int disappearSkill = 64;
    int appearSkill = 65;
    int attackedRedOnly = 1;
    int attacked = 1;
};

} // namespace Quarlow::Animation
