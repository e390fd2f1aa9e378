/*
 * Answers containment, overlap, nearest point and ray queries for a box from its lowest and
 * highest corners, one axis at a time.
 */
#include "base/math/bounds.h"

#include <algorithm>

namespace Base {
namespace {

bool NowhereAbove(Vector3 a, Vector3 b) {
    return a.x <= b.x && a.y <= b.y && a.z <= b.z;
}

} // namespace

bool Bounds::Contains(Vector3 point) const {
    return NowhereAbove(Min(), point) && NowhereAbove(point, Max());
}

bool Bounds::Intersects(const Bounds& other) const {
    return NowhereAbove(Min(), other.Max()) && NowhereAbove(other.Min(), Max());
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Base::Max(Min(), Base::Min(point, Max()));
}

// Narrows the stretch of the ray that lies between both faces of each axis. With faces 2 and 4
// ahead and speed 2, it runs from 1 to 2. Starting at 0 makes a box behind the ray miss, as
// `leave` turns negative.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const Vector3 low = Min() - ray.origin;
    const Vector3 high = Max() - ray.origin;
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        // A ray parallel to the faces never crosses them, so only its origin decides.
        if (speed != 0) {
            enter = std::max(enter, (speed > 0 ? low : high)[axis] / speed);
            leave = std::min(leave, (speed > 0 ? high : low)[axis] / speed);
        } else if (low[axis] > 0 || high[axis] < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Base::Min(Min(), other.Min()), Base::Max(Max(), other.Max()));
}

} // namespace Base
