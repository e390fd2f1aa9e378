#pragma once

#include "render/post/fog_type.h"
#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Mixes a colour into the image by what the depth texture holds.
class GlobalFog final : public PostProcessingBase {
public:
    static Description<GlobalFog> Describe();

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Global Fog"; }
    Engine::DepthTextureMode DepthTextureMode() const override { return Engine::DepthTextureMode::Depth; }
    void Init() override;

    FogType CurrentFogType() const { return fogType_; }
    void SetCurrentFogType(FogType type);

    Color fogColor = Color::Gray();
    /// Where the fog begins and where it is full, in world units.
    float start = 0;
    float end = 300;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;

    FogType fogType_ = FogType::Depth;
};

} // namespace Quarlow
