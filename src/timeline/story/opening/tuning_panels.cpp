/*
 * Wires the sliders and buttons of a tuning panel to the light, fog, lens and effects of the
 * running scene. `OnWake` makes the connections, and from then on the work is done in small
 * callbacks that run when a control changes. The callbacks hold their own references and starting
 * values, not the panel, and `connections_` keeps them attached until the panel is destroyed. A
 * second component logs clicks on two test buttons.
 */
#include "timeline/story/opening/tuning_panels.h"

#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/button.h"
#include "engine/toolkit/widgets/toggle.h"

namespace Quarlow::G7::FirstScene {

using Engine::LightingSettings;

Description<FirstSceneForEdit> FirstSceneForEdit::Describe() {
    using Panel = FirstSceneForEdit;
    return Engine::Declare<Panel, Component>("Quarlow.G7.FirstScene.FirstSceneForEdit")
        .Field("light", &Panel::light_)
        .Field("lightRedSlider", &Panel::lightRedSlider_)
        .Field("lightGreenSlider", &Panel::lightGreenSlider_)
        .Field("lightBlueSlider", &Panel::lightBlueSlider_)
        .Field("minLightColor", &Panel::minLightColor_)
        .Field("maxLightColor", &Panel::maxLightColor_)
        .Field("lightDirectionSlider", &Panel::lightDirectionSlider_)
        .Field("minLightYRotation", &Panel::minLightYRotation_)
        .Field("maxLightYRotation", &Panel::maxLightYRotation_)
        .Field("fogSlider", &Panel::fogSlider_)
        .Field("minFogOffset", &Panel::minFogOffset_)
        .Field("maxFogOffset", &Panel::maxFogOffset_)
        .Field("profile", &Panel::profile_)
        .Field("depthOfFieldSlider", &Panel::depthOfFieldSlider_)
        .Field("minDepthOfFieldValue", &Panel::minDepthOfFieldValue_)
        .Field("maxDepthOfFieldValue", &Panel::maxDepthOfFieldValue_)
        .Field("bloomSlider", &Panel::bloomSlider_)
        .Field("minBloomValue", &Panel::minBloomValue_)
        .Field("maxBloomValue", &Panel::maxBloomValue_)
        .Field("effectButton", &Panel::effectButton_)
        .Field("effect", &Panel::effect_)
        .Field("rainToggle", &Panel::rainToggle_)
        .Field("rain", &Panel::rain_);
}

void FirstSceneForEdit::OnWake() {
    ConnectLight();
    ConnectFog();
    ConnectLens();
    ConnectEffects();
}

// Wraps `apply` so that it receives a value in the slider's range and not the raw position. With a
// range of 20 to 60, a slider at 0.25 passes on 30. Nothing is applied at the time of connecting,
// so the scene keeps its own look until a slider moves.
void FirstSceneForEdit::Connect(Ref<Engine::Slider> slider, float min, float max,
                                std::function<void(float)> apply) {
    // The scoped connection must be stored, since dropping it would disconnect the slider.
    connections_.emplace_back(slider->valueChanged.Connect(
        [min, max, apply = std::move(apply)](float value) { apply(Lerp(min, max, value)); }));
}

void FirstSceneForEdit::ConnectLight() {
    // The three sliders differ just in the colour member they write, so that member is passed as a
    // pointer. `this` is needed only while connecting; the stored callback captures the light
    // itself.
    const auto connectChannel = [this](Ref<Engine::Slider> slider, float Color::*channel) {
        // The range is in 255ths, while a colour channel goes from 0 to 1: a value of 51 is
        // written as 0.2.
        Connect(slider, minLightColor_, maxLightColor_,
                [light = light_, channel](float value) { light->color.*channel = value / 255; });
    };
    connectChannel(lightRedSlider_, &Color::r);
    connectChannel(lightGreenSlider_, &Color::g);
    connectChannel(lightBlueSlider_, &Color::b);

    Connect(lightDirectionSlider_, minLightYRotation_, maxLightYRotation_, [light = light_](float degrees) {
        // The angles are read anew at each change, so x and z keep what they have by then, and y
        // alone is replaced.
        const Vector3 angles = light->GetTransform().EulerAngles();
        light->GetTransform().SetEulerAngles({angles.x, degrees, angles.z});
    });
}

void FirstSceneForEdit::ConnectFog() {
    // Both distances are copied once, so that offsets don't pile up. With a start of 10 and an end
    // of 50, an offset of 5 gives 15 and 55, and going back to 0 gives 10 and 50 again. Both move
    // together, so the depth of the fog stays the same.
    const float start = LightingSettings::Current().fogStartDistance;
    const float end = LightingSettings::Current().fogEndDistance;
    Connect(fogSlider_, minFogOffset_, maxFogOffset_, [start, end](float offset) {
        LightingSettings::Current().fogStartDistance = start + offset;
        LightingSettings::Current().fogEndDistance = end + offset;
    });
}

/// A slider puts back the other settings of its effect too, as they were when this woke.
void FirstSceneForEdit::ConnectLens() {
    const Ref<Engine::CameraProfile> profile = profile_;
    // The callback owns a copy of the settings. It writes the whole copy first and the slider's
    // value second; the other order would overwrite the new aperture.
    Connect(depthOfFieldSlider_, minDepthOfFieldValue_, maxDepthOfFieldValue_,
            [profile, settings = profile->depthOfField](float aperture) {
                profile->depthOfField = settings;
                profile->depthOfField.aperture = aperture;
            });
    Connect(bloomSlider_, minBloomValue_, maxBloomValue_,
            [profile, settings = profile->bloom](float threshold) {
                profile->bloom = settings;
                profile->bloom.threshold = threshold;
            });
}

void FirstSceneForEdit::ConnectEffects() {
    connections_.emplace_back(effectButton_->clicked.Connect([effect = effect_] { effect->Play(); }));
    connections_.emplace_back(
        rainToggle_->valueChanged.Connect([rain = rain_](bool on) { rain->SetActive(on); }));
}

Description<FirstScemeJumpSceneButtons> FirstScemeJumpSceneButtons::Describe() {
    return Engine::Declare<FirstScemeJumpSceneButtons, Component>(
               "Quarlow.G7.FirstScene.FirstScemeJumpSceneButtons")
        .Field("battleButton", &FirstScemeJumpSceneButtons::battleButton_)
        .Field("lightButton", &FirstScemeJumpSceneButtons::lightButton_);
}

void FirstScemeJumpSceneButtons::OnWake() {
    // Kept in members, so the connections last as long as the component does.
    battleClicked_ = battleButton_->clicked.Connect([] { Engine::EngineLog::Log("battle"); });
    lightClicked_ = lightButton_->clicked.Connect([] { Engine::EngineLog::Log("light"); });
}

} // namespace Quarlow::G7::FirstScene
