#pragma once

#include "base/math/bounds.h"
#include "engine/scene/object_table.h"

#include <array>

namespace Engine {

/// An upright box in world space in which nobody walks.
struct BlockedBox {
    Vector3 center;
    /// Half of the size, along the box's own axes.
    Vector3 extents;
    /// The box's x axis: level, and of unit length.
    Vector3 right = Vector3::Right();

    /// Wider by `margin` on each of its four sides.
    BlockedBox Widened(float margin) const { return {center, extents + Vector3{margin, 0, margin}, right}; }

    Bounds WorldBounds() const {
        const Vector3 turn = Abs(right);
        return {
            center,
            {turn.x * extents.x + turn.z * extents.z, extents.y, turn.z * extents.x + turn.x * extents.z}};
    }

    /// The corners of its footprint, in order around it.
    std::array<Vector3, 4> Outline() const {
        const Vector3 along = right * extents.x;
        const Vector3 across = Vector3{-right.z, 0, right.x} * extents.z;
        return {center + along + across, center + along - across, center - along - across,
                center - along + across};
    }

    /// Seen from above.
    bool Covers(float x, float z) const {
        const float dx = x - center.x;
        const float dz = z - center.z;
        return std::fabs(dx * right.x + dz * right.z) <= extents.x &&
               std::fabs(dz * right.x - dx * right.z) <= extents.z;
    }

    /// Exact, unlike that of vectors: equal boxes lie in the same tiles.
    bool operator==(const BlockedBox& other) const {
        const auto same = [](Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
        return same(center, other.center) && same(extents, other.extents) && same(right, other.right);
    }
};

} // namespace Engine
