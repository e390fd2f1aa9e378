/*
 * Turns the sprite's local rectangle into bounds and a textured quad. LocalBounds and AddQuads
 * both go through FlippedRect, which dereferences the sprite unchecked, so each tests it first;
 * without a sprite there are no bounds and no quad.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/quad.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Engine {

Description<SpriteRenderer> SpriteRenderer::Describe() {
    return Declare<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .OnePerObject();
}

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(Material::DefaultSprite());
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
    if (!sprite) {
        return std::nullopt;
    }
    const Rect rect = FlippedRect();
    // A flipped axis has a negative size. The centre is right either way, so just the extent loses
    // its sign.
    return Bounds::FromCenterSize(ToVector3(rect.Center()), {std::abs(rect.width), std::abs(rect.height), 0});
}

void SpriteRenderer::AddQuads(QuadList& quads) const {
    if (sprite) {
        quads.Add(Quad::FromRect(GetTransform().LocalToWorldMatrix(), FlippedRect(), color * Tint(),
                                 sprite->GetTexture(), sprite->UvRect()));
    }
}

Rect SpriteRenderer::FlippedRect() const {
    const Rect rect = sprite->LocalRect();
    // Position and size are both negated: with flipX, x -1 and width 3 become x 1 and width -3,
    // which covers -2 to 1.
    const Vector2 mirror{flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F};
    return Rect::FromPositionSize(Scale(rect.Min(), mirror), Scale(rect.Size(), mirror));
}

} // namespace Engine
