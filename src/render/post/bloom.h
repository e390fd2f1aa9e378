#pragma once

#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Lets the bright parts of the image bleed into their surroundings, through a pyramid of halved textures.
class Bloom final : public PostProcessingBase {
public:
    static Description<Bloom> Describe();

    static constexpr int kMaxPyramidBlurLevel = 16;

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Bloom"; }

    float ThresholdLinear() const { return GammaToLinear(threshold); }
    void SetThresholdLinear(float linear) { threshold = LinearToGamma(linear); }

    float intensity = 0;
    /// In gamma space. Darker pixels do not glow.
    float threshold = 0;
    /// From 0, a hard threshold, to 1.
    float softKnee = 0;
    /// The extent of the glow, 1 to 7, whatever the resolution.
    float radius = 0;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
    void SetThresholdCurve(Engine::Material& material) const;
};

} // namespace Quarlow
