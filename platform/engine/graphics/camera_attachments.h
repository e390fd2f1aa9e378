#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"

namespace Engine {

/// The sky behind what the camera on its object sees. Only stored.
class CameraSkybox final : public Component {
public:
    static Description<CameraSkybox> Describe();

    AssetRef<Material> material;
};

/// Lets the camera on its object show lens flares. Only stored.
class FlareLayer final : public Component {
public:
    static Description<FlareLayer> Describe();
};

/// Draws clouds over a camera's image.
class CloudCamera final : public Component {
public:
    static Description<CloudCamera> Describe();

    /// A pass of its material, or without one a copy.
    void Render(Ref<RenderTexture> source, Ref<RenderTexture> destination) const;

    AssetRef<Material> material;
};

} // namespace Engine
