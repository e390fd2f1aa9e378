#pragma once

#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Tints the image towards its edges.
class Vignette final : public PostProcessingBase {
public:
    static Description<Vignette> Describe();

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Vignette"; }

    Color color = Color::Clear();
    /// In fractions of the image.
    Vector2 center{0.5F, 0.5F};
    /// Each 0 to 1.
    float intensity = 0.5F;
    float smoothness = 0.5F;
    float roundness = 0.5F;
    bool rounded = false;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

} // namespace Quarlow
