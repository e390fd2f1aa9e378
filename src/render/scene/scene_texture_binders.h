#pragma once

#include "engine/graphics/rendering.h"
#include "render/scene/material_driver.h"

namespace Quarlow::G7::Render {

/// Gives its material the scene's image and depth before each draw.
class LightMesh final : public Quarlow::Render::MaterialDriver, public Engine::RendererListener {
public:
    static Description<LightMesh> Describe();

private:
    void OnWillRenderObject(Engine::Camera& camera) override;
};

/// Gives its material the scene's image before each draw.
class SceneObjectSpriteMask final : public Quarlow::Render::MaterialDriver, public Engine::RendererListener {
public:
    static Description<SceneObjectSpriteMask> Describe();

private:
    void OnWillRenderObject(Engine::Camera& camera) override;
};

} // namespace Quarlow::G7::Render
