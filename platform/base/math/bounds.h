#pragma once

#include "base/math/ray.h"
#include "base/math/vector.h"

#include <optional>

namespace Base {

/// An axis-aligned box. Its faces belong to it.
struct Bounds {
    Vector3 center;
    /// Half of the size.
    Vector3 extents;

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) / 2, (max - min) / 2};
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance at which the ray enters the box; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

    /// Grows the box as far as needed.
    void Encapsulate(const Bounds& other);

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Base
