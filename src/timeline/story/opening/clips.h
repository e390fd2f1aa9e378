#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_asset.h"

// The opening scene's clips. Each acts once, as it starts.

namespace Quarlow::G7::FirstScene {

/// A clip that acts on the player.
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

/// Acts on the cue of an audio id.
class TimeLineAudio final : public Engine::BasicPlayableBehaviour {
public:
    static Description<TimeLineAudio> Describe();

    void OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData frame) override;

    int id = 0;
    /// "play", "stop", "pause" or "resume". Any other text does nothing.
    std::string play = "play";
};

} // namespace Quarlow::G7::FirstScene
