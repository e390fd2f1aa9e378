/*
 * Takes six planes from a world-to-clip matrix and tests boxes against them in the box's own
 * space.
 */
#include "engine/graphics/frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Matrix4x4& worldToClip) {
    const Vector4 w = worldToClip.Row(3);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, so w + x and w - x are both at least 0 inside.
        planes_[2 * axis] = w + worldToClip.Row(axis);
        planes_[2 * axis + 1] = w - worldToClip.Row(axis);
    }
}

bool Frustum::MayContain(const Bounds& box, const Matrix4x4& boxToWorld) const {
    return std::ranges::none_of(planes_, [&](Vector4 plane) {
        const auto along = [&](int column) {
            const float* values = &boxToWorld.elements[4 * column];
            return Dot(plane, {values[0], values[1], values[2], values[3]});
        };
        const Vector3 normal{along(0), along(1), along(2)};
        // The furthest a corner gets along the normal from the centre. A centre at -3 with a reach
        // of 2 leaves -1, so the box is outside.
        const float reach = std::abs(normal.x * box.extents.x) + std::abs(normal.y * box.extents.y) +
                            std::abs(normal.z * box.extents.z);
        return Dot(normal, box.center) + along(3) + reach < 0;
    });
}

} // namespace Engine
