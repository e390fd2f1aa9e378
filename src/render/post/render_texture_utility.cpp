/*
 * Hands out render textures in two ways that end differently. CreateRenderTexture makes an asset,
 * which the caller holds by an AssetRef. CreateTemporaryRT borrows a texture from the pool, and
 * the caller must return it through ReleaseTemporaryRT.
 */
#include "render/post/render_texture_utility.h"

#include "base/format.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"

namespace Quarlow::Render::Texture {

using Engine::FilterMode;
using Engine::RenderTexture;
using Engine::RenderTextureFormat;
using Engine::RenderTextureReadWrite;

Description<RenderTextureUtility> RenderTextureUtility::Describe() {
    return Engine::Declare<RenderTextureUtility, Component>("Quarlow.Render.Texture.RenderTextureUtility");
}

AssetRef<RenderTexture> RenderTextureUtility::CreateRenderTexture(int width, int height, int depth,
                                                                  RenderTextureFormat format,
                                                                  RenderTextureReadWrite readWrite,
                                                                  FilterMode filterMode) {
    AssetRef<RenderTexture> texture = Engine::MakeAsset<RenderTexture>(
        Engine::RenderTextureDescriptor{width, height, depth, format, readWrite});
    texture->filterMode = filterMode;
    return texture;
}

AssetRef<RenderTexture> RenderTextureUtility::CreateRenderTexture(int height, int depth,
                                                                  RenderTextureFormat format,
                                                                  RenderTextureReadWrite readWrite,
                                                                  FilterMode filterMode) {
    const Vector2 screen = ToVector2({Engine::Screen::Width(), Engine::Screen::Height()});
    // Cut, not rounded: on a 1920 by 1080 screen a height of 480 gives 853.33 and so a width of
    // 853. Dividing integers instead would make the aspect 1 and the width 480.
    const int width = TruncateToInt(screen.x / screen.y * static_cast<float>(height));
    return CreateRenderTexture(width, height, depth, format, readWrite, filterMode);
}

Ref<RenderTexture> RenderTextureUtility::CreateTemporaryRT(int width, int height, int depth,
                                                           RenderTextureFormat format,
                                                           RenderTextureReadWrite readWrite,
                                                           FilterMode filterMode) {
    const Ref<RenderTexture> texture = Engine::TexturePool::Take({width, height, depth, format, readWrite});
    // Set on each take, because a pooled texture may still have the mode of its last user.
    texture->filterMode = filterMode;
    return texture;
}

void RenderTextureUtility::ReleaseTemporaryRT(Ref<RenderTexture> texture) {
    // The pool may now lend the texture to someone else, so the caller must stop using it.
    Engine::TexturePool::GiveBack(texture);
}

// Textures of different sizes get different names under one base name, but two of the same size
// get the same one.
std::string RenderTextureUtility::GenRTName(std::string_view name, const RenderTexture& texture) {
    return Format("{0}_{1}_{2}", name, texture.Width(), texture.Height());
}

} // namespace Quarlow::Render::Texture
