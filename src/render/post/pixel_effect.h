#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/material.h"
#include "engine/graphics/rendering.h"

namespace Quarlow {

/// Turns its camera's image into blocks. It is an image filter of its own, outside the chain.
class PixelEffect final : public Component, public Engine::ImageFilter {
public:
    static Description<PixelEffect> Describe();

    /// 1 to 1024.
    float pixelNumPerRow = 580;
    /// Takes the image's own aspect in place of `ratio`, which makes the blocks square.
    bool autoCalculateRatio = true;
    float ratio = 1;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;

    Engine::Material& GetMaterial();

    AssetRef<Engine::Shader> shader_;
    AssetRef<Engine::Material> material_;
};

} // namespace Quarlow
