/*
 * Keeps three texture references in one shared Slots instance, which the getters read and the
 * setters overwrite. Setting one slot leaves the other two alone. The drawing side must set a slot
 * before others read it, so a reader has to be ready for null.
 */
#include "render/post/global_render_textures.h"

#include "base/immortal.h"

namespace Quarlow::G7::Render {
namespace {

using Engine::RenderTexture;

struct Slots {
    AssetRef<RenderTexture> scene;
    AssetRef<RenderTexture> depth;
    AssetRef<RenderTexture> dungeonObjects;
};

} // namespace

Ref<RenderTexture> GlobalRenderTextures::SceneRenderTexture() {
    return Immortal<Slots>().scene;
}

void GlobalRenderTextures::SetSceneRenderTexture(Ref<RenderTexture> texture) {
    Immortal<Slots>().scene = texture;
}

Ref<RenderTexture> GlobalRenderTextures::DepthRenderTexture() {
    return Immortal<Slots>().depth;
}

void GlobalRenderTextures::SetDepthRenderTexture(Ref<RenderTexture> texture) {
    Immortal<Slots>().depth = texture;
}

Ref<RenderTexture> GlobalRenderTextures::DungeonSceneObjectRT() {
    return Immortal<Slots>().dungeonObjects;
}

void GlobalRenderTextures::SetDungeonSceneObjectRT(Ref<RenderTexture> texture) {
    Immortal<Slots>().dungeonObjects = texture;
}

} // namespace Quarlow::G7::Render
