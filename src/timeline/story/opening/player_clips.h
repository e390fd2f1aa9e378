#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_asset.h"

namespace Quarlow::G7::FirstScene {

/// A clip that acts on the opening scene's player as it starts.
class PlayerClip : public Engine::BasicPlayableBehaviour {
public:
    static Description<PlayerClip> Describe();

    void OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData) final;

    Engine::ExposedReference<SceneObject> player;

private:
    /// The object is null when `player` does not resolve.
    virtual void Act(Ref<SceneObject> object) = 0;
};

/// Lets the player walk, and holds the timeline.
class FirstSceneGuideFinishPlayableBehaviour final : public PlayerClip {
public:
    static Description<FirstSceneGuideFinishPlayableBehaviour> Describe();

private:
    void Act(Ref<SceneObject> object) override;
};

/// Starts the wait for the player to wake, and holds the timeline. Only once for each graph.
class FirstSceneLieFinishPlayableBehaviour final : public PlayerClip {
public:
    static Description<FirstSceneLieFinishPlayableBehaviour> Describe();

private:
    void Act(Ref<SceneObject> object) override;

    bool isUsed_ = false;
};

class FirstScenePlayerPauseMovePlayableBehaviour final : public PlayerClip {
public:
    static Description<FirstScenePlayerPauseMovePlayableBehaviour> Describe();

private:
    void Act(Ref<SceneObject> object) override;
};

class FirstScenePlayerStartMovePlayableBehaviour final : public PlayerClip {
public:
    static Description<FirstScenePlayerStartMovePlayableBehaviour> Describe();

private:
    void Act(Ref<SceneObject> object) override;
};

} // namespace Quarlow::G7::FirstScene
