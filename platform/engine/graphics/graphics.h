#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"

namespace Engine {

/// The device. It runs no shader, so for the pixels a pass of a material is a copy. Main thread only.
class Graphics {
public:
    static constexpr int kAllPasses = -1;

    /// Stretches the source over the destination. A null source is transparent; a null destination is the
    /// screen.
    static void Blit(Ref<Texture> source, Ref<RenderTexture> destination);
    /// The same through a material, which gets the source as its main texture for the draw.
    static void Blit(Ref<Texture> source, Ref<RenderTexture> destination, const Material& material,
                     int pass = kAllPasses);
    /// The same under the depth and stencil buffer of a given texture.
    static void BlitOnto(Ref<Texture> source, const RenderTarget& target, const Material& material, int pass);

    /// What the texture shows, or for null the screen.
    static std::shared_ptr<Picture> Contents(Ref<RenderTexture> target);
    static void SetContents(Ref<RenderTexture> target, std::shared_ptr<Picture> picture);

    /// What the device offers.
    static bool SupportsFormat(RenderTextureFormat) { return true; }
    static bool SupportsImageEffects() { return true; }
    /// A projection as shaders need it. The device's clip space is the camera's, for screen and textures
    /// alike.
    static Matrix4x4 GpuProjectionMatrix(const Matrix4x4& projection, bool /*intoTexture*/) {
        return projection;
    }

    /// Whether the front of a triangle counts as its back, as a mirrored view needs. Only stored.
    static inline bool invertCulling = false;
};

} // namespace Engine
