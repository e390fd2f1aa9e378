/*
 * Walks the player and runs the story's key actions in order as their x positions are reached. The
 * light and the hat disable the walk, so something outside, such as a clip or a script, must
 * enable it again before the next key. The rain lets the player walk on. The last key hands the
 * player over to the animated stretch and resumes the held timeline.
 */
#include "timeline/story/opening/player_move.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "timeline/director/timeline_manager.h"
#include "timeline/story/opening/last_stretch.h"

namespace Quarlow::G7::FirstScene {

using TimeLine::TimelineManager;

Description<FirstScenePlayerMove> FirstScenePlayerMove::Describe() {
    using Player = FirstScenePlayerMove;
    return Engine::Declare<Player, SideWalker>("Quarlow.G7.FirstScene.FirstScenePlayerMove")
        .Field("lightXPos", &Player::lightXPos)
        .Field("rainXPos", &Player::rainXPos)
        .Field("hatXPos", &Player::hatXPos)
        .Field("hatAnimatorController", &Player::hatAnimatorController)
        .Field("spriteRender", &Player::spriteRender)
        .Field("rain", &Player::rain)
        .Field("waterEffectMinX", &Player::waterEffectMinX)
        .Field("waterEffectMaxX", &Player::waterEffectMaxX)
        .Field("waterEffectMinX2", &Player::waterEffectMinX2)
        .Field("waterEffectMaxX2", &Player::waterEffectMaxX2)
        .Field("warterEffect", &Player::warterEffect)
        .Message("StopMove", &Player::StopMove)
        .Message("DisableMove", &Player::DisableMove)
        .Message("EnableMove", &Player::EnableMove)
        .Message("StopTimeLine", &Player::StopTimeLine);
}

void FirstScenePlayerMove::OnWake() {
    SideWalker::OnWake();
    // Keys are taken in this order and not sorted by x. A key that lies behind an earlier one has
    // to wait for it.
    keys_ = {{{lightXPos, &FirstScenePlayerMove::TurnLightOn},
              {rainXPos, &FirstScenePlayerMove::StartRain},
              {hatXPos, &FirstScenePlayerMove::PutHatOn},
              {maxXPos, &FirstScenePlayerMove::StartLastStretch}}};
    SetEnabled(false);
    rainAnimator_ = rain->GetComponent<Engine::Animator>();
}

void FirstScenePlayerMove::OnLateFrame() {
    // The water test below uses the position from before the step, so the effect trails the player
    // by one frame.
    const float before = WorldX();
    Walk();
    if (isRockerMode) {
        warterEffect->SetActive(IsInWater(before));
    }
    // At most one key runs per frame. With keys at 2 and 5, a jump to 5.1 runs the first now and
    // the second in the next enabled frame. The index check comes first, since after the fourth
    // key there is no entry to read.
    if (currentKeyIndex_ < keys_.size() && WorldX() >= keys_[currentKeyIndex_].x) {
        // The index moves on before the action runs, so an action that raises is not repeated.
        std::invoke(keys_[currentKeyIndex_++].action, *this);
    }
}

// Both ends count: with stretches 3 to 5 and 8 to 9, 5 is in the water and 6 is not.
bool FirstScenePlayerMove::IsInWater(float x) const {
    return (waterEffectMinX <= x && x <= waterEffectMaxX) || (waterEffectMinX2 <= x && x <= waterEffectMaxX2);
}

void FirstScenePlayerMove::StopTimeLine() {
    // Halts the clock but keeps the graph, so that `ResumeDirector` can go on from the same time.
    TimelineManager::PauseDirector(*playableDirector);
}

void FirstScenePlayerMove::TurnLightOn() {
    GetAnimator().SetTrigger("LightOn");
    GetAnimator().SetBool("HasLight", true);
    DisableMove();
}

void FirstScenePlayerMove::StartRain() {
    rain->SetActive(true);
}

void FirstScenePlayerMove::PutHatOn() {
    GetAnimator().SetController(hatAnimatorController);
    rainAnimator_->SetTrigger("Start");
    DisableMove();
}

void FirstScenePlayerMove::StartLastStretch() {
    Owner().GetComponent<FirstScenePlayerMoveAnimation>()->SetEnabled(true);
    // Drops any overshoot, so the animated stretch starts exactly at the key.
    SetWorldX(GetTransform(), maxXPos);
    DisableMove();
    // Raises without a graph, in which case the controller stays disabled and `IsAuto` stays
    // false.
    TimelineManager::ResumeDirector(*playableDirector);
    Owner().GetComponent<FirstSceneTimelineController>()->SetEnabled(true);
    isAuto_ = true;
}

} // namespace Quarlow::G7::FirstScene
