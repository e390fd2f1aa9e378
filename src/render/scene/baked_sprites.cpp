/*
 * Swaps a sprite for a mesh while light is baked, then carries the result back to the sprite. The
 * order is BuildMesh, the bake itself, TransferLightmapData, and Clear when the mesh is no longer
 * wanted. The lightmap index and scale-offset are kept in declared fields, and OnStart applies
 * them to the sprite renderer again.
 */
#include "render/scene/baked_sprites.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/scene/sprite_mesh.h"

namespace Quarlow {
namespace {

using Engine::MeshRenderer;
using Engine::SpriteRenderer;

void CopyLook(const SpriteRenderer& from, MeshRenderer& to) {
    // Starting from an empty block drops whatever an earlier copy left in it. The source must have
    // a sprite, which both callers check first.
    to.propertyBlock = {};
    to.propertyBlock.SetMainTexture(from.sprite->GetTexture());
    to.propertyBlock.SetMainColor(from.color);
    to.SetSharedMaterial(from.SharedMaterial());
    to.sortingLayerId = from.sortingLayerId;
    to.sortingOrder = from.sortingOrder;
}

} // namespace

Description<BakedLigthingSpriteData> BakedLigthingSpriteData::Describe() {
    using Self = BakedLigthingSpriteData;
    return Engine::Declare<Self, Component>("Quarlow.BakedLigthingSpriteData")
        .Requires<SpriteRenderer>()
        .Field("content", &Self::content_)
        .Field("mesh", &Self::mesh_)
        .Field("lightmapIndex", &Self::lightmapIndex)
        .Field("lightmapScaleOffset", &Self::lightmapScaleOffset)
        .Field("spriteOuterUV", &Self::spriteOuterUV);
}

void BakedLigthingSpriteData::BuildMesh() {
    // The old child and mesh go first, so that building twice does not leave two children named
    // "Mesh".
    DestroyStandIn();
    content_ = SceneObject::CreateChild(Owner(), "Mesh");
    content_->SetStatic(Owner().IsStatic());
    auto& filter = content_->AddComponent<Engine::MeshFilter>();
    auto& renderer = content_->AddComponent<MeshRenderer>();

    SpriteRenderer& spriteRenderer = GetSpriteRenderer();
    // Without a sprite the child remains, but with an empty filter, and the sprite renderer is not
    // disabled.
    if (spriteRenderer.sprite) {
        mesh_ = Render::MeshOfSprite(*spriteRenderer.sprite);
        filter.sharedMesh = mesh_;
        CopyLook(spriteRenderer, renderer);
        renderer.shadowCastingMode = Engine::ShadowCastingMode::TwoSided;
        renderer.receiveShadows = true;
        // The mesh now shows the same picture, so leaving the sprite on would draw it twice.
        spriteRenderer.SetEnabled(false);
    }
}

void BakedLigthingSpriteData::TransferLightmapData() {
    if (content_) {
        // BuildMesh adds this renderer to each child it makes, so the dereference relies on nobody
        // removing it.
        const MeshRenderer& baked = *content_->GetComponent<MeshRenderer>();
        lightmapIndex = baked.lightmapIndex;
        lightmapScaleOffset = baked.lightmapScaleOffset;
        ApplyLightmapPlace();
    }
}

void BakedLigthingSpriteData::Clear() {
    DestroyStandIn();
    GetSpriteRenderer().SetEnabled(true);
}

void BakedLigthingSpriteData::UpdateSpriteOuterUV() {
    if (const Engine::Sprite* sprite = GetSpriteRenderer().sprite.Get()) {
        const Rect uv = sprite->UvRect();
        spriteOuterUV = {uv.XMin(), uv.YMin(), uv.XMax(), uv.YMax()};
    }
}

void BakedLigthingSpriteData::OnStart() {
    // CopyLook reads the sprite's texture, so it must not run without a sprite.
    if (!GetSpriteRenderer().sprite) {
        return;
    }
    ApplyLightmapPlace();
    if (content_) {
        CopyLook(GetSpriteRenderer(), *content_->GetComponent<MeshRenderer>());
    }
}

SpriteRenderer& BakedLigthingSpriteData::GetSpriteRenderer() const {
    return *Owner().GetComponent<SpriteRenderer>();
}

void BakedLigthingSpriteData::ApplyLightmapPlace() const {
    SpriteRenderer& renderer = GetSpriteRenderer();
    renderer.lightmapIndex = lightmapIndex;
    renderer.lightmapScaleOffset = lightmapScaleOffset;
}

void BakedLigthingSpriteData::DestroyStandIn() {
    // Emptying each member as its object is destroyed keeps later checks of content_ from seeing a
    // dead child.
    Engine::DestroyImmediate(std::exchange(content_, {}));
    Engine::DestroyImmediate(std::exchange(mesh_, {}));
}

} // namespace Quarlow
