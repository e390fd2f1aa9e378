#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/playable_director.h"
#include "lua/values.h"

namespace Engine {
class Animator;
}

namespace Quarlow::G7::FirstScene {

/// The sleeping player. Once a clip has enabled it, it waits for a tap, or for 5 seconds after its first call
/// to the scripts; then it lets the timeline go on, and removes itself.
class FirstSceneWakeUp final : public Component {
public:
    static Description<FirstSceneWakeUp> Describe();

    /// Called after each `callInterval` without a tap. Destroying the component clears it.
    static void SetLuaWakeUpCallback(LuaFunction callback);

    void StopTimeline();

    /// Seconds.
    float callInterval = 20;
    Ref<Engine::PlayableDirector> playableDirector;
    /// Only stored.
    Ref<Engine::Animator> animator;

private:
    void OnWake() override { SetEnabled(false); }
    void OnFrame() override;
    void OnDestroy() override { SetLuaWakeUpCallback(nullptr); }

    /// Seconds since the last call, and in all.
    float timer_ = 0;
    float totalTime_ = 0;
};

} // namespace Quarlow::G7::FirstScene
