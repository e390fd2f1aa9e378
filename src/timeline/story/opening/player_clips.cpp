/*
 * Turns the start of a timeline clip into an action on the opening scene's player. The shared base
 * resolves the player through the playing graph and passes it to the clip's own `Act`. Two of the
 * clips merely switch the mover on or off, while the other two enable a component and then have it
 * hold the timeline.
 */
#include "timeline/story/opening/player_clips.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "timeline/story/opening/player_move.h"
#include "timeline/story/opening/wake_up.h"

namespace Quarlow::G7::FirstScene {
namespace {

// Does nothing when the player is null or has no mover, so the pause and start clips tolerate
// both.
void SetMoverEnabled(Ref<SceneObject> player, bool enabled) {
    if (const Ref<FirstScenePlayerMove> mover =
            player ? player->GetComponent<FirstScenePlayerMove>() : nullptr) {
        mover->SetEnabled(enabled);
    }
}

} // namespace

Description<PlayerClip> PlayerClip::Describe() {
    return Engine::Declare<PlayerClip, BasicPlayableBehaviour>("Quarlow.G7.FirstScene.PlayerClip")
        .Field("player", &PlayerClip::player);
}

// The reference is resolved against the graph at each start, so the same clip can find a different
// player in another graph.
void PlayerClip::OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData) {
    Act(player.Resolve(playable.Graph()));
}

Description<FirstSceneGuideFinishPlayableBehaviour> FirstSceneGuideFinishPlayableBehaviour::Describe() {
    return Engine::Declare<FirstSceneGuideFinishPlayableBehaviour, PlayerClip>(
        "Quarlow.G7.FirstScene.FirstSceneGuideFinishPlayableBehaviour");
}

// The player must resolve and carry a mover. Enabling comes first, so the player can already walk
// when the clock halts. The timeline then waits until `StartLastStretch` resumes it.
void FirstSceneGuideFinishPlayableBehaviour::Act(Ref<SceneObject> object) {
    const Ref<FirstScenePlayerMove> mover = object->GetComponent<FirstScenePlayerMove>();
    mover->SetEnabled(true);
    mover->StopTimeLine();
}

Description<FirstSceneLieFinishPlayableBehaviour> FirstSceneLieFinishPlayableBehaviour::Describe() {
    return Engine::Declare<FirstSceneLieFinishPlayableBehaviour, PlayerClip>(
        "Quarlow.G7.FirstScene.FirstSceneLieFinishPlayableBehaviour");
}

void FirstSceneLieFinishPlayableBehaviour::Act(Ref<SceneObject> object) {
    // The exchange returns the old value, so the first start reads false and acts, and later ones
    // read true. The flag is set before the lookup, so a start that fails is not tried again.
    if (!std::exchange(isUsed_, true)) {
        const Ref<FirstSceneWakeUp> wakeUp = object->GetComponent<FirstSceneWakeUp>();
        wakeUp->SetEnabled(true);
        wakeUp->StopTimeline();
    }
}

Description<FirstScenePlayerPauseMovePlayableBehaviour>
FirstScenePlayerPauseMovePlayableBehaviour::Describe() {
    return Engine::Declare<FirstScenePlayerPauseMovePlayableBehaviour, PlayerClip>(
        "Quarlow.G7.FirstScene.FirstScenePlayerPauseMovePlayableBehaviour");
}

// The timeline runs on; just the walking stops.
void FirstScenePlayerPauseMovePlayableBehaviour::Act(Ref<SceneObject> object) {
    SetMoverEnabled(object, false);
}

Description<FirstScenePlayerStartMovePlayableBehaviour>
FirstScenePlayerStartMovePlayableBehaviour::Describe() {
    return Engine::Declare<FirstScenePlayerStartMovePlayableBehaviour, PlayerClip>(
        "Quarlow.G7.FirstScene.FirstScenePlayerStartMovePlayableBehaviour");
}

void FirstScenePlayerStartMovePlayableBehaviour::Act(Ref<SceneObject> object) {
    SetMoverEnabled(object, true);
}

} // namespace Quarlow::G7::FirstScene
