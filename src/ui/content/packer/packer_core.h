#pragma once

#include "engine/graphics/render_texture.h"
#include "ui/content/packer/next_fit_bin_packing.h"

namespace Quarlow::RuntimeTexturePacker {

/// Draws atlases, each with one render of a camera. The camera and its quads last only for the call, so no
/// other camera and no later atlas sees them.
class PackerCore {
public:
    /// The application package must name this layer, and use it for nothing else.
    static constexpr std::string_view kLayerName = "RuntimePacker";

    /// Texture i fills entry i of a new, transparent atlas. Raises `InvalidOperation` without the layer.
    static AssetRef<Engine::RenderTexture> Render(Vector2Int size, std::span<const SpriteInfo> entries,
                                                  std::span<const Ref<Engine::Texture>> textures);
};

} // namespace Quarlow::RuntimeTexturePacker
