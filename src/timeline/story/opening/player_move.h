#pragma once

#include "engine/animation/animator_controller.h"
#include "timeline/story/side_walker.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarlow::G7::FirstScene {

/// The opening scene's player, whose story goes on at four key places along x: the light, the rain, the hat
/// and `maxXPos`. It wakes disabled, and the timeline's clips enable it.
class FirstScenePlayerMove final : public SideWalker {
public:
    static Description<FirstScenePlayerMove> Describe();

    /// Whether the last key is passed, from which the player moves by itself.
    bool IsAuto() const { return isAuto_; }
    void EnableMove() { SetEnabled(true); }
    /// Holds its director's timeline, until the last key.
    void StopTimeLine();

    /// The keys are read as it wakes.
    float lightXPos = 0;
    float rainXPos = 0;
    float hatXPos = 0;
    AssetRef<Engine::AnimatorController> hatAnimatorController;
    /// Carries an animator.
    Ref<SceneObject> rain;
    /// Shown while the joystick has the player in one of two stretches. Scenes name it by this spelling.
    Ref<SceneObject> warterEffect;
    float waterEffectMinX = 0;
    float waterEffectMaxX = 0;
    float waterEffectMinX2 = 0;
    float waterEffectMaxX2 = 0;
    /// Only stored.
    Ref<Engine::SpriteRenderer> spriteRender;

private:
    struct Key {
        float x = 0;
        void (FirstScenePlayerMove::*action)() = nullptr;
    };

    void OnWake() override;
    void OnLateFrame() override;

    bool IsInWater(float x) const;
    void TurnLightOn();
    void StartRain();
    void PutHatOn();
    void StartLastStretch();

    Ref<Engine::Animator> rainAnimator_;
    std::array<Key, 4> keys_;
    std::size_t currentKeyIndex_ = 0;
    bool isAuto_ = false;
};

} // namespace Quarlow::G7::FirstScene
