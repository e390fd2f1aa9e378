#pragma once

#include "base/signal.h"
#include "core/vocabulary.h"
#include "engine/graphics/camera_profile.h"

namespace Engine {
class Button;
class Light;
class ParticleSystem;
class Slider;
class Toggle;
} // namespace Engine

namespace Quarlow::G7::FirstScene {

/// Lets an artist tune the opening scene while it runs. Each slider goes from 0 to 1 over its range.
class FirstSceneForEdit final : public Component {
public:
    static Description<FirstSceneForEdit> Describe();

private:
    void OnWake() override;
    void OnDestroy() override { connections_.clear(); }

    /// Gives `apply` the slider's values, mapped onto the range.
    void Connect(Ref<Engine::Slider> slider, float min, float max, std::function<void(float)> apply);
    void ConnectLight();
    void ConnectFog();
    void ConnectLens();
    void ConnectEffects();

    Ref<Engine::Light> light_;
    Ref<Engine::Slider> lightRedSlider_;
    Ref<Engine::Slider> lightGreenSlider_;
    Ref<Engine::Slider> lightBlueSlider_;
    /// Of each channel, in 255ths.
    float minLightColor_ = 0;
    float maxLightColor_ = 0;
    Ref<Engine::Slider> lightDirectionSlider_;
    /// Degrees.
    float minLightYRotation_ = 0;
    float maxLightYRotation_ = 0;

    Ref<Engine::Slider> fogSlider_;
    /// Added to the fog's distances as they were when this woke.
    float minFogOffset_ = 0;
    float maxFogOffset_ = 0;

    AssetRef<Engine::CameraProfile> profile_;
    Ref<Engine::Slider> depthOfFieldSlider_;
    /// The aperture.
    float minDepthOfFieldValue_ = 0;
    float maxDepthOfFieldValue_ = 0;
    Ref<Engine::Slider> bloomSlider_;
    /// The threshold.
    float minBloomValue_ = 0;
    float maxBloomValue_ = 0;

    Ref<Engine::Button> effectButton_;
    Ref<Engine::ParticleSystem> effect_;
    Ref<Engine::Toggle> rainToggle_;
    Ref<SceneObject> rain_;

    std::vector<ScopedConnection> connections_;
};

/// Two test buttons, which only write to the engine log. Scenes name it by this spelling.
class FirstScemeJumpSceneButtons final : public Component {
public:
    static Description<FirstScemeJumpSceneButtons> Describe();

private:
    void OnWake() override;

    Ref<Engine::Button> battleButton_;
    Ref<Engine::Button> lightButton_;
    ScopedConnection battleClicked_;
    ScopedConnection lightClicked_;
};

} // namespace Quarlow::G7::FirstScene
