#pragma once

#include "base/math/vector.h"

#include <optional>

namespace Base {

struct Ray {
    Ray() = default;
    /// Normalises the direction.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }

    /// The distance to the plane through `point`; absent when the ray runs along it or away from it.
    std::optional<float> DistanceToPlane(Vector3 point, Vector3 normal) const;

    Vector3 origin;
    /// Of unit length, or zero.
    Vector3 direction = Vector3::Forward();
};

} // namespace Base
