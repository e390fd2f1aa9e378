#pragma once

#include "base/math/rect.h"
#include "engine/graphics/texture.h"

#include <array>

namespace Engine {

/// A rectangle of a texture, with a size and an origin in the world.
class Sprite final : public Asset {
public:
    static Description<Sprite> Describe();

    /// The two triangles over `Vertices`.
    static constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};

    Sprite() = default;
    /// The whole texture, unless a rectangle is given.
    explicit Sprite(AssetRef<Texture2D> texture, std::optional<Rect> rect = {}, Vector2 pivot = {0.5F, 0.5F})
        : pivot(pivot), texture_(std::move(texture)), rect_(rect) {}

    Ref<Texture2D> GetTexture() const { return texture_; }
    /// In pixels of the texture.
    Rect PixelRect() const;
    /// The same in fractions of the texture's size.
    Rect UvRect() const;
    /// In world units, around the pivot.
    Rect LocalRect() const;

    /// The corners of `LocalRect` and of `UvRect`, clockwise from the lower left.
    std::array<Vector2, 4> Vertices() const;
    std::array<Vector2, 4> Uv() const;

    /// In fractions of the sprite's size.
    Vector2 pivot{0.5F, 0.5F};
    float pixelsPerUnit = 100;
    /// The left, bottom, right and top margins that slicing does not stretch, in pixels.
    Vector4 border;

private:
    AssetRef<Texture2D> texture_;
    std::optional<Rect> rect_;
};

} // namespace Engine
