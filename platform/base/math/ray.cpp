/*
 * Divides the offset to the plane by the ray's advance, both along the normal; a parallel ray
 * yields infinity or NaN, hence no distance.
 */
#include "base/math/ray.h"

namespace Base {

std::optional<float> Ray::DistanceToPlane(Vector3 point, Vector3 normal) const {
    const float distance = Dot(point - origin, normal) / Dot(direction, normal);
    return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace Base
