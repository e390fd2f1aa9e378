#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/playable_director.h"

// Both lie on the player and wake disabled. Its last key enables them.

namespace Quarlow::G7::FirstScene {

/// Moves the player by fields that an animation drives.
class FirstScenePlayerMoveAnimation final : public Component {
public:
    static Description<FirstScenePlayerMoveAnimation> Describe();

    /// World units per second.
    float speed = 0;
    /// Pushes the object's body up and ahead in every frame.
    bool isJumpForce = false;
    /// Along its own z, and not its own x.
    bool isMoveUp = false;

private:
    void OnWake() override { SetEnabled(false); }
    void OnFrame() override;
};

/// Changes from the first timeline to the second as the player reaches a place, and then removes itself.
class FirstSceneTimelineController final : public Component {
public:
    static Description<FirstSceneTimelineController> Describe();

    float switchTimelineX = 13;
    Ref<Engine::PlayableDirector> timeline1;
    Ref<Engine::PlayableDirector> timeline2;

private:
    void OnWake() override { SetEnabled(false); }
    void OnFrame() override;
};

} // namespace Quarlow::G7::FirstScene
