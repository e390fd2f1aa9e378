/*
 * Walks the player in the late frame and starts the director once the goal is reached.
 */
#include "timeline/story/magicforest_scene_player_move.h"

#include "engine/scene/declaration.h"
#include "engine/timeline/playable_director.h"

namespace Quarlow::G7::MagicForestScene {

Description<MagicforestScenePlayerMove> MagicforestScenePlayerMove::Describe() {
    return Engine::Declare<MagicforestScenePlayerMove, SideWalker>(
        "Quarlow.G7.MagicForestScene.MagicforestScenePlayerMove");
}

void MagicforestScenePlayerMove::OnLateFrame() {
    Walk();
    // Tested after the step, so the hand-over falls in the frame of arrival. `DisableMove` must
    // keep later frames from playing it again.
    if (WorldX() >= maxXPos) {
        DisableMove();
        playableDirector->Play();
    }
}

} // namespace Quarlow::G7::MagicForestScene
