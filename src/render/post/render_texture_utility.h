#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"

namespace Quarlow::Render::Texture {

/// Makes and names render textures. Sizes are in pixels, and `depth` is the bits of the depth buffer.
class RenderTextureUtility final : public Component {
public:
    static Description<RenderTextureUtility> Describe();

    static AssetRef<Engine::RenderTexture> CreateRenderTexture(int width, int height, int depth,
                                                               Engine::RenderTextureFormat format,
                                                               Engine::RenderTextureReadWrite readWrite,
                                                               Engine::FilterMode filterMode);
    /// With the aspect of the screen.
    static AssetRef<Engine::RenderTexture> CreateRenderTexture(int height, int depth,
                                                               Engine::RenderTextureFormat format,
                                                               Engine::RenderTextureReadWrite readWrite,
                                                               Engine::FilterMode filterMode);

    /// From the pool, to which `ReleaseTemporaryRT` gives it back.
    static Ref<Engine::RenderTexture> CreateTemporaryRT(int width, int height, int depth,
                                                        Engine::RenderTextureFormat format,
                                                        Engine::RenderTextureReadWrite readWrite,
                                                        Engine::FilterMode filterMode);
    static void ReleaseTemporaryRT(Ref<Engine::RenderTexture> texture);

    /// For example "scene_1066_480".
    static std::string GenRTName(std::string_view name, const Engine::RenderTexture& texture);
};

} // namespace Quarlow::Render::Texture
