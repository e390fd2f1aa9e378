#pragma once

#include "base/math/bounds.h"
#include "base/math/quaternion.h"
#include "engine/scene/object_table.h"

#include <optional>

namespace Engine {

/// A sphere or an oriented box, in world space.
struct Shape {
    enum class Kind : bool { Sphere, Box };

    /// Where a ray enters a shape.
    struct Entry {
        float distance = 0;
        Vector3 normal;
    };

    static Shape Sphere(Vector3 center, float radius) {
        return {Kind::Sphere, center, {radius, radius, radius}, {}};
    }
    static Shape Box(Vector3 center, Vector3 extents, Quaternion rotation) {
        return {Kind::Box, center, extents, rotation};
    }

    float Radius() const { return extents.x; }
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Absent for a ray that starts inside.
    std::optional<Entry> Raycast(const Ray& ray) const;

    Kind kind = Kind::Sphere;
    Vector3 center;
    /// Half of the size, along the shape's own axes.
    Vector3 extents;
    Quaternion rotation;
};

/// The shortest way to part two shapes: move the first by `depth` along `normal`.
struct Penetration {
    Vector3 normal;
    /// Negative for shapes that are apart; they are then at least that far from each other.
    float depth = 0;
};

Penetration MeasurePenetration(const Shape& a, const Shape& b);

} // namespace Engine
