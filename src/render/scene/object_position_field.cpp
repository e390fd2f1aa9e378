/*
 * Keeps a fading image of where objects have been and publishes it to shaders as a global texture.
 * Each frame the component's camera takes on the pose and lens of the scene camera; after it has
 * rendered, its image is blended with the previous history into a fresh pooled texture, which
 * becomes the new history. That texture and the shader property ids live in one Field shared by
 * all instances, so waking or destroying any instance drops the history for all.
 */
#include "render/scene/object_position_field.h"

#include "base/immortal.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "render/post/render_texture_utility.h"

namespace Quarlow::Render {
namespace {

using Engine::PooledTexture;
using Engine::PropertyId;
using Engine::Shader;

struct Field {
    PooledTexture texture;
    PropertyId map = "_Global_PositionFieldMap";
    PropertyId worldRect = "_Global_WorldRect";
    PropertyId attenuationTime = "_AttenuationTime";
    PropertyId lastMap = "_LastPositionMap";
};

Field& TheField() {
    return Immortal<Field>();
}

/// Shaders must not go on reading a texture that the pool may lend to anyone.
void DropHistory() {
    TheField().texture = {};
    Shader::Globals().SetTexture(TheField().map, nullptr);
}

} // namespace

Description<ObjectPositionField> ObjectPositionField::Describe() {
    return Engine::Declare<ObjectPositionField, Component>("Quarlow.Render.ObjectPositionField")
        .Requires<Engine::Camera>()
        .Field("worldRect", &ObjectPositionField::worldRect)
        .Field("rtResoulation", &ObjectPositionField::resolution)
        .Field("attenuationMaterial", &ObjectPositionField::attenuationMaterial)
        .Field("attenuationTime", &ObjectPositionField::attenuationTime)
        .Field("sceneCamera", &ObjectPositionField::sceneCamera);
}

Ref<Engine::RenderTexture> ObjectPositionField::PositionFieldTexture() {
    return TheField().texture.Get();
}

void ObjectPositionField::OnWake() {
    camera_ = Owner().GetComponent<Engine::Camera>();
    DropHistory();
    TheField().texture = PooledTexture({resolution.x, resolution.y});
    // The camera draws into its own texture, apart from the history, so that OnPostRender can read
    // both while it writes a third.
    camera_->SetTargetTexture(Texture::RenderTextureUtility::CreateRenderTexture(
        resolution.x, resolution.y, 0, Engine::RenderTextureFormat::ARGB32,
        Engine::RenderTextureReadWrite::Default, Engine::FilterMode::Point));
    camera_->clearFlags = Engine::CameraClearFlags::SolidColor;
    // Pixels that no object covers stay fully transparent, so the image holds nothing but the
    // objects.
    camera_->backgroundColor = Color::Clear();
}

void ObjectPositionField::OnFrame() {
    // Without a scene camera, the camera keeps its last pose and the global rectangle its last
    // value.
    if (!sceneCamera) {
        return;
    }
    GetTransform().SetPosition(sceneCamera->GetTransform().Position());
    GetTransform().SetRotation(sceneCamera->GetTransform().Rotation());
    camera_->CopyLensFrom(*sceneCamera);
    Shader::Globals().SetVector(TheField().worldRect, WorldRect());
}

void ObjectPositionField::OnPostRender() {
    Field& field = TheField();
    attenuationMaterial->SetFloat(field.attenuationTime, attenuationTime);
    attenuationMaterial->SetTexture(field.lastMap, field.texture.Get());
    // A blit must not read the texture that it writes, so the merge goes into a second one instead
    // of back into the history.
    PooledTexture merged({resolution.x, resolution.y});
    Engine::Graphics::Blit(camera_->TargetTexture(), merged.Get(), *attenuationMaterial);
    // The merged image is what the next call reads as the last map. The move also gives up the
    // previous texture.
    field.texture = std::move(merged);
    // The history is a different texture after each merge, so the global has to be set again each
    // time.
    Shader::Globals().SetTexture(field.map, field.texture.Get());
}

void ObjectPositionField::OnDestroy() {
    // The camera may be gone before this component, or was never set if it did not wake.
    if (camera_) {
        camera_->SetTargetTexture(nullptr);
    }
    DropHistory();
}

} // namespace Quarlow::Render
