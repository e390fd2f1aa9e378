/*
 * Drives global fog, the shadow distance and one camera profile from fields that an animation can
 * change. Waking reads the fog distances out of the scene, so the first frame writes back what was
 * already there; the other fields go out as they stand. As the settings are written anew on each
 * frame, a change made to them elsewhere lasts only until the next `OnFrame`.
 */
#include "scene/cameras/first_scene_camera.h"

#include "engine/graphics/quality_settings.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::Camera {

using Engine::LightingSettings;

Description<FirstSceneCamera> FirstSceneCamera::Describe() {
    return Engine::Declare<FirstSceneCamera, Component>("Quarlow.G7.Camera.FirstSceneCamera")
        .Field("fogStart", &FirstSceneCamera::fogStart)
        .Field("fogEnd", &FirstSceneCamera::fogEnd)
        .Field("shadowDistance", &FirstSceneCamera::shadowDistance)
        .Field("bloomIntensity", &FirstSceneCamera::bloomIntensity)
        .Field("bloomThreshold", &FirstSceneCamera::bloomThreshold)
        .Field("isChromaticAberrationActive", &FirstSceneCamera::isChromaticAberrationActive)
        .Field("chromaticAberrationIntensity", &FirstSceneCamera::chromaticAberrationIntensity);
}

void FirstSceneCamera::OnWake() {
    // Without this component `profile_` stays empty, and `OnFrame` then drives only the fog and
    // the shadows.
    if (const auto postProcessing = Owner().GetComponent<Engine::CameraProfileBehaviour>()) {
        profile_ = postProcessing->profile;
    }
    fogStart = LightingSettings::Current().fogStartDistance;
    fogEnd = LightingSettings::Current().fogEndDistance;
}

void FirstSceneCamera::OnFrame() {
    if (profile_) {
        profile_->bloom.SetThresholdLinear(bloomThreshold);
        profile_->bloom.intensity = bloomIntensity;
        profile_->chromaticAberration.enabled = isChromaticAberrationActive;
        // While the effect is off, the profile keeps the intensity it last had.
        if (isChromaticAberrationActive) {
            profile_->chromaticAberration.intensity = chromaticAberrationIntensity;
        }
    }
    LightingSettings::Current().fogStartDistance = fogStart;
    LightingSettings::Current().fogEndDistance = fogEnd;
    Engine::QualitySettings::shadowDistance = shadowDistance;
}

} // namespace Quarlow::G7::Camera
