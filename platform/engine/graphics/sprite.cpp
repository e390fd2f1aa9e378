/*
 * Derives a sprite's geometry from its texture, pixel rectangle, pivot and scale. PixelRect feeds
 * LocalRect, while Vertices and Uv send the local and UV rectangles through the same Corners, so
 * that a corner's position and its texture coordinate share one index.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/quad.h"
#include "engine/scene/declaration.h"

namespace Engine {
namespace {

Vector2 SizeOf(const Texture& texture) {
    return ToVector2({texture.Width(), texture.Height()});
}

} // namespace

Description<Sprite> Sprite::Describe() {
    return Declare<Sprite, Asset>("Engine.Sprite")
        .Field("texture", &Sprite::texture_)
        .Field("rect", &Sprite::rect_)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

Rect Sprite::PixelRect() const {
    if (rect_) {
        return *rect_;
    }
    return texture_ ? Rect::FromPositionSize({}, SizeOf(*texture_)) : Rect();
}

Rect Sprite::UvRect() const {
    if (!texture_ || !rect_) {
        return {0, 0, 1, 1};
    }
    const Vector2 whole = SizeOf(*texture_);
    return {rect_->x / whole.x, rect_->y / whole.y, rect_->width / whole.x, rect_->height / whole.y};
}

Rect Sprite::LocalRect() const {
    // The pivot ends up at the local origin: 200 x 100 pixels at 100 per unit with a centred pivot
    // give 2 x 1 units, from (-1, -0.5) to (1, 0.5).
    const Vector2 size = PixelRect().Size() / pixelsPerUnit;
    return Rect::FromPositionSize(-Scale(pivot, size), size);
}

std::array<Vector2, 4> Sprite::Vertices() const {
    return Corners(LocalRect());
}

std::array<Vector2, 4> Sprite::Uv() const {
    return Corners(UvRect());
}

} // namespace Engine
