/*
 * Describes one layer of a figure to content, and tells whether a world point falls inside its
 * rectangle.
 */
#include "engine/figures/figure_drawable.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Engine {

Description<FigureDrawable> FigureDrawable::Describe() {
    return Declare<FigureDrawable, Component>("Engine.FigureDrawable")
        .Field("rect", &FigureDrawable::rect)
        .Field("texture", &FigureDrawable::texture)
        .Field("color", &FigureDrawable::color)
        .Field("raycastable", &FigureDrawable::raycastable)
        .Field("hitArea", &FigureDrawable::hitArea)
        .OnePerObject();
}

bool FigureDrawable::Covers(Vector3 worldPoint) const {
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    const Vector3 right = toWorld.Column(0).Xyz();
    const Vector3 up = toWorld.Column(1).Xyz();
    const Vector3 offset = worldPoint - toWorld.Column(3).Xyz();
    // Solved within the plane, so that the z scale does not count. A layer scaled to nothing covers nothing.
    const Vector3 normal = Cross(right, up);
    // Writing the offset as x * right + y * up, each dot product below is x or y times this
    // squared length. With right (2, 0, 0), up (0, 2, 0) and offset (1, 0, 0), it is 16 and the
    // first product 8, so x is 0.5.
    const float area = normal.SqrMagnitude();
    return area > 0 &&
           rect.Contains(Vector2{Dot(Cross(offset, up), normal), Dot(Cross(right, offset), normal)} / area);
}

} // namespace Engine
