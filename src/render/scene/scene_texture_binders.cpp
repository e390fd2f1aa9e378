/*
 * Just before a camera draws the object, passes global render textures to the driven material.
 * LightMesh gives both image and depth, SceneObjectSpriteMask the image alone, and the two share
 * BindSceneImage so that the image's property name stands in one place.
 */
#include "render/scene/scene_texture_binders.h"

#include "engine/scene/declaration.h"
#include "render/post/global_render_textures.h"

namespace Quarlow::G7::Render {
namespace {

void BindSceneImage(Engine::Material& material) {
    // Static, so the id is made from its name on the first call and reused for later draws.
    static const Engine::PropertyId property = "_SceneTex";
    material.SetTexture(property, GlobalRenderTextures::SceneRenderTexture());
}

} // namespace

Description<LightMesh> LightMesh::Describe() {
    return Engine::Declare<LightMesh, MaterialDriver>("Quarlow.G7.Render.LightMesh");
}

void LightMesh::OnWillRenderObject(Engine::Camera& /*camera*/) {
    static const Engine::PropertyId depth = "_DepthTex";
    // Without a material nothing is bound. The textures are fetched again for each draw, so a
    // replaced one is picked up.
    if (Engine::Material* material = DrivenMaterial()) {
        BindSceneImage(*material);
        material->SetTexture(depth, GlobalRenderTextures::DepthRenderTexture());
    }
}

Description<SceneObjectSpriteMask> SceneObjectSpriteMask::Describe() {
    return Engine::Declare<SceneObjectSpriteMask, MaterialDriver>("Quarlow.G7.Render.SceneObjectSpriteMask");
}

void SceneObjectSpriteMask::OnWillRenderObject(Engine::Camera& /*camera*/) {
    if (Engine::Material* material = DrivenMaterial()) {
        BindSceneImage(*material);
    }
}

} // namespace Quarlow::G7::Render
