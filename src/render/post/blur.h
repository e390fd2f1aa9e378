#pragma once

#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Blurs the whole image.
class GaussianBlur final : public PostProcessingBase {
public:
    static Description<GaussianBlur> Describe();

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Gaussian Blur"; }

    /// How many times the image is halved first, 0 to 6.
    int downSampleMultiple = 1;
    /// In pixels of the full image.
    float blurSpreadSize = 3;
    /// 0 to 8; content that asks for more is refused.
    int blurIterationCount = 1;

    static constexpr int kMostIterations = 8;

private:
    void Validate();
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

/// Blurs the pixels that the camera's stencil buffer marks.
class BlurByStencil final : public PostProcessingBase {
public:
    static Description<BlurByStencil> Describe();

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Blur By Stencil"; }

    /// How many times the image is halved first.
    int downSample = 2;
    /// In pixels of the full image.
    float blurSpreadSize = 3;
    int stencilID = 250;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
    void GaussianBlurShade(Engine::RenderTexture& source, Engine::RenderTexture& blurred,
                           Engine::Material& material) const;
};

} // namespace Quarlow
