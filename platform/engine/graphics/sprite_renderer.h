#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Draws a sprite in its object's xy plane.
class SpriteRenderer final : public Renderer {
public:
    static Description<SpriteRenderer> Describe();

    SpriteRenderer();

    std::optional<Bounds> LocalBounds() const override;
    void AddQuads(QuadList& quads) const override;

    AssetRef<Sprite> sprite;
    Color color = Color::White();
    /// Mirror the sprite about its pivot.
    bool flipX = false;
    bool flipY = false;

private:
    /// Of negative size along a flipped axis.
    Rect FlippedRect() const;
};

} // namespace Engine
