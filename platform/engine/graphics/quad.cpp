/*
 * Builds quads from rectangles and passes them to a picture as strokes. BeginGroup sets the sort
 * key that the following calls of Add share, so it comes before the quads of its group.
 */
#include "engine/graphics/quad.h"

#include "engine/graphics/picture.h"

namespace Engine {

Quad Quad::FromRect(const Matrix4x4& transform, const Rect& rect, Color color, Ref<Texture> texture,
                    const Rect& uv) {
    const Vector3 origin = transform.MultiplyPoint(ToVector3(rect.Min()));
    // The columns are the transformed axes, scale included, so no corner but the first needs the
    // full transform.
    const Vector3 right = transform.Column(0).Xyz() * rect.width;
    const Vector3 up = transform.Column(1).Xyz() * rect.height;
    return {{origin, origin + up, origin + up + right, origin + right}, Corners(uv), color, texture};
}

void QuadList::BeginGroup(const DrawOrder& order) {
    const float viewZ = Dot(depthRow_, ToVector4(order.position, 1));
    // The sort needs numbers that compare.
    order_ = {order.sortingLayer, order.sortingOrder, std::isnan(viewZ) ? 0 : viewZ};
}

void QuadList::Add(const Quad& quad) {
    if (!quad.texture) {
        picture_.Add({order_, quad.corners, quad.uv, quad.color});
    } else if (const Texture& texture = *quad.texture; texture.Contents()) {
        picture_.Add({order_, quad.corners, quad.uv, quad.color, texture.Contents(), texture.filterMode,
                      texture.wrapMode});
    }
}

} // namespace Engine
