#pragma once

#include "engine/graphics/rendering.h"
#include "render/scene/material_driver.h"

namespace Quarlow::G7::Render::ShaderCommon {

/// Tells a sprite's material, before each draw, where the sprite lies in its atlas.
class SpriteUVMapping final : public Quarlow::Render::MaterialDriver, public Engine::RendererListener {
public:
    static Description<SpriteUVMapping> Describe();

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnWillRenderObject(Engine::Camera& camera) override;

    void SetMappingKeyword(bool enabled) const;
};

} // namespace Quarlow::G7::Render::ShaderCommon
