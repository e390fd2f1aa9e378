#pragma once

#include "base/math/matrix.h"
#include "base/math/rect.h"
#include "engine/graphics/texture.h"

#include <array>
#include <tuple>

namespace Engine {

/// Clockwise from the lower left.
constexpr std::array<Vector2, 4> Corners(const Rect& rect) {
    return {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
}

/// The one thing that the rasteriser draws: unlit, visible from both sides, and blended over what lies
/// behind.
struct Quad {
    /// A rectangle of the transform's xy plane, showing the part `uv` of a texture.
    static Quad FromRect(const Matrix4x4& transform, const Rect& rect, Color color = Color::White(),
                         Ref<Texture> texture = {}, const Rect& uv = {0, 0, 1, 1});

    /// In order around the edge.
    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> uv;
    /// Multiplies the texture.
    Color color = Color::White();
    /// Null is white.
    Ref<Texture> texture;
};

/// Groups of quads are drawn by ascending layer, then order, then from far to near, then as they came.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// The point whose distance from the camera counts.
    Vector3 position;
};

/// Takes the quads of one picture. Those of a group are drawn in the order in which they are added.
class QuadList {
public:
    QuadList(Picture& picture, const Matrix4x4& view) : picture_(picture), depthRow_(view.Row(2)) {}

    void BeginGroup(const DrawOrder& order);
    /// Keeps what the texture shows at this moment.
    void Add(const Quad& quad);

private:
    Picture& picture_;
    Vector4 depthRow_;
    std::tuple<int, int, float> order_;
};

} // namespace Engine
