/*
 * Draws an atlas by building a short-lived scene: a quad for each entry and one orthographic
 * camera, under a stage that is destroyed afterwards. Quads and camera convert pixels to world
 * units by the same factor, so the camera's view matches the atlas exactly.
 */
#include "ui/content/packer/packer_core.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace Quarlow::RuntimeTexturePacker {
namespace {

using Engine::Camera;

constexpr float kPixelsPerUnit = 100;

Vector2 ToUnits(Vector2Int pixels) {
    return ToVector2(pixels) / kPixelsPerUnit;
}

/// It sees the world from the origin to the atlas's size.
Camera& AddCamera(SceneObject& stage, int layer, Ref<Engine::RenderTexture> atlas) {
    const Vector2 center = ToUnits({atlas->Width(), atlas->Height()}) / 2;
    Camera& camera = SceneObject::CreateChild(stage, "Camera").AddComponent<Camera>();
    // Disabled, the camera draws only when `Render` is called on it.
    camera.SetEnabled(false);
    camera.orthographic = true;
    // The orthographic size is half the height of the view: an atlas 400 pixels high spans 4
    // units, which gives 2.
    camera.orthographicSize = center.y;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Clear();
    camera.cullingMask = Engine::LayerMask::Of(layer);
    camera.SetTargetTexture(atlas);
    camera.GetTransform().SetLocalPosition(ToVector3(center));
    return camera;
}

void AddQuad(SceneObject& stage, int layer, const SpriteInfo& entry, Ref<Engine::Texture> texture) {
    const auto material =
        Engine::MakeAsset<Engine::Material>(Engine::Shader::Find(Engine::Shader::kDefaultUi));
    material->SetMainTexture(texture);
    Engine::MeshRenderer& quad = Engine::MeshRenderer::CreatePrimitive(Engine::MeshShape::Quad);
    quad.SetSharedMaterial(material);
    quad.Owner().SetParent(stage);
    quad.Owner().SetLayer(layer);
    quad.GetTransform().SetLocalScale(ToVector3(ToUnits(entry.size), 1));
    // A quad is positioned by its centre, so half its size is added to the lower left corner: an
    // entry at 10 with a size of 100 is centred at 0.6 units.
    quad.GetTransform().SetLocalPosition(ToVector3(ToUnits(entry.pos) + ToUnits(entry.size) / 2, 1));
}

} // namespace

AssetRef<Engine::RenderTexture> PackerCore::Render(Vector2Int size, std::span<const SpriteInfo> entries,
                                                   std::span<const Ref<Engine::Texture>> textures) {
    const int layer = Engine::Layers::Find(kLayerName);
    // Checked before the atlas and the stage are made, so that a failure leaves nothing behind.
    if (layer < 0) {
        throw InvalidOperation(Format("the application has no layer {0:q}", kLayerName));
    }
    auto atlas = Engine::MakeAsset<Engine::RenderTexture>(
        Engine::RenderTextureDescriptor{size.x, size.y, 0, Engine::RenderTextureFormat::ARGB32});
    atlas->filterMode = Engine::FilterMode::Point;

    const Ref<SceneObject> stage = SceneObject::Create(std::string(kLayerName));
    // The stage goes on every way out, exceptions included, and at once, so that another atlas
    // drawn in the same frame does not show these quads.
    const ScopeExit clear([stage] { Engine::DestroyImmediate(stage); });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // `textures` must be at least as long as `entries`, in the same order.
        AddQuad(*stage, layer, entries[i], textures[i]);
    }
    AddCamera(*stage, layer, atlas).Render();
    return atlas;
}

} // namespace Quarlow::RuntimeTexturePacker
