#pragma once

#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Splits the colour channels towards the edges of the image.
class ChromaticAberration final : public PostProcessingBase {
public:
    static Description<ChromaticAberration> Describe();

    /// What an intensity of 1 is to a shader.
    static constexpr float kIntensityScale = 0.03F;

    /// Gives a material the three colours into which light is split.
    static void SetSpectrum(Engine::Material& material);

    std::string_view PostProcessingName() const override {
        return "Quarlow/Post Processing/Chromatic Aberration";
    }
    void Init() override;

    /// 0 to 1.
    float intensity = 0.5F;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

} // namespace Quarlow
