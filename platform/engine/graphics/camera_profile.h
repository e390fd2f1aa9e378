#pragma once

#include "base/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

struct BloomModel {
    static Description<BloomModel> Describe();

    float ThresholdLinear() const { return GammaToLinear(threshold); }
    void SetThresholdLinear(float linear) { threshold = LinearToGamma(linear); }

    bool enabled = false;
    float intensity = 0.5F;
    /// In gamma space.
    float threshold = 1;
};

struct ChromaticAberrationModel {
    static Description<ChromaticAberrationModel> Describe();

    bool enabled = false;
    float intensity = 0.1F;
};

struct DepthOfFieldModel {
    static Description<DepthOfFieldModel> Describe();

    bool enabled = false;
    /// An f-number.
    float aperture = 5.6F;
};

/// The settings of the engine's own lens effects. Only stored.
class CameraProfile final : public Asset {
public:
    static Description<CameraProfile> Describe();

    BloomModel bloom;
    ChromaticAberrationModel chromaticAberration;
    DepthOfFieldModel depthOfField;
};

/// Gives the camera on its object a profile.
class CameraProfileBehaviour final : public Component {
public:
    static Description<CameraProfileBehaviour> Describe();

    AssetRef<CameraProfile> profile;
};

} // namespace Engine
