/*
 * Declares the fields of the lens effect settings and of the component that points a camera at
 * them. The three effect records are held by value inside the profile asset, while the component
 * holds a reference, so several cameras can share one profile.
 */
#include "engine/graphics/camera_profile.h"

#include "engine/scene/declaration.h"

namespace Engine {

// The threshold is declared as stored, in gamma space; `ThresholdLinear` and its setter convert on
// each call, so there is no second value to keep in step.
Description<BloomModel> BloomModel::Describe() {
    return DeclareRecord<BloomModel>()
        .Field("enabled", &BloomModel::enabled)
        .Field("intensity", &BloomModel::intensity)
        .Field("threshold", &BloomModel::threshold);
}

Description<ChromaticAberrationModel> ChromaticAberrationModel::Describe() {
    return DeclareRecord<ChromaticAberrationModel>()
        .Field("enabled", &ChromaticAberrationModel::enabled)
        .Field("intensity", &ChromaticAberrationModel::intensity);
}

Description<DepthOfFieldModel> DepthOfFieldModel::Describe() {
    return DeclareRecord<DepthOfFieldModel>()
        .Field("enabled", &DepthOfFieldModel::enabled)
        .Field("aperture", &DepthOfFieldModel::aperture);
}

Description<CameraProfile> CameraProfile::Describe() {
    return Declare<CameraProfile, Asset>("Engine.CameraProfile")
        .Field("bloom", &CameraProfile::bloom)
        .Field("chromaticAberration", &CameraProfile::chromaticAberration)
        .Field("depthOfField", &CameraProfile::depthOfField);
}

Description<CameraProfileBehaviour> CameraProfileBehaviour::Describe() {
    return Declare<CameraProfileBehaviour, Component>("Engine.CameraProfileBehaviour")
        .Field("profile", &CameraProfileBehaviour::profile)
        .OnePerObject();
}

} // namespace Engine
