#pragma once

#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Blurs what lies out of focus, at a quarter of the resolution.
class DepthOfField final : public PostProcessingBase {
public:
    static Description<DepthOfField> Describe();

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Depth Of Field"; }
    Engine::DepthTextureMode DepthTextureMode() const override { return Engine::DepthTextureMode::Depth; }

    float focusDistance = 10;
    float focusLength = 1;
    float maxBokehRange = 3;
    float bokehRadius = 4;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

} // namespace Quarlow
