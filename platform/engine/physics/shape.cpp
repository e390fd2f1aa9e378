/*
 * Answers geometric questions about spheres and rotated boxes: bounds, closest point, ray entry
 * and how deeply two shapes overlap. Points and rays are taken into a box's own space, where it is
 * axis-aligned about the origin, and results are rotated back. A penetration's normal leads from
 * the second shape towards the first, and a negative depth is a gap.
 */
#include "engine/physics/shape.h"

#include <array>

namespace Engine {
namespace {

using Axes = std::array<Vector3, 3>;

Axes AxesOf(const Shape& box) {
    return {box.rotation * Vector3::Right(), box.rotation * Vector3::Up(), box.rotation * Vector3::Forward()};
}

/// How far the box reaches from its centre along a unit direction.
float Reach(const Shape& box, const Axes& axes, Vector3 direction) {
    return Dot(box.extents, Abs({Dot(axes[0], direction), Dot(axes[1], direction), Dot(axes[2], direction)}));
}

Vector3 ToLocal(const Shape& box, Vector3 point) {
    return box.rotation.Inverse() * (point - box.center);
}

/// The face of a box that is nearest to a point inside it, given in the box's own space.
Penetration NearestFace(const Shape& box, Vector3 local) {
    // With extents (2, 1, 3), the point (1.5, 0.2, 0) has depths 0.5, 0.8 and 3, so the x face
    // wins.
    const Vector3 depths = box.extents - Abs(local);
    const int lesser = depths.x <= depths.y ? 0 : 1;
    const int axis = depths[lesser] <= depths.z ? lesser : 2;
    Vector3 normal;
    normal[axis] = Sign(local[axis]);
    return {box.rotation * normal, depths[axis]};
}

std::optional<Shape::Entry> RaycastSphere(const Shape& sphere, const Ray& ray) {
    const Vector3 toCenter = sphere.center - ray.origin;
    const float along = Dot(toCenter, ray.direction);
    // By Pythagoras, for a unit direction: a ray that passes 3 from the centre of a sphere of
    // radius 5 gives 25 - 9 = 16, a half chord of 4. With the centre 10 along, it enters at 6.
    const float halfChordSquared =
        sphere.Radius() * sphere.Radius() - (toCenter - ray.direction * along).SqrMagnitude();
    // The second test drops a ray that starts inside the sphere or has it behind.
    if (halfChordSquared < 0 || along <= std::sqrt(halfChordSquared)) {
        return std::nullopt;
    }
    const float distance = along - std::sqrt(halfChordSquared);
    return Shape::Entry{distance, (ray.PointAt(distance) - sphere.center).Normalized()};
}

std::optional<Shape::Entry> RaycastBox(const Shape& box, const Ray& ray) {
    const Ray local(ToLocal(box, ray.origin), box.rotation.Inverse() * ray.direction);
    // A miss becomes 0, so the test below rejects it together with an entry that is not ahead of
    // the origin.
    const float distance = Bounds{Vector3::Zero(), box.extents}.Raycast(local).value_or(0);
    if (distance <= 0) {
        return std::nullopt;
    }
    const Vector3 normal = NearestFace(box, local.PointAt(distance)).normal;
    // The two faces of a flat box coincide.
    return Shape::Entry{distance, Dot(normal, ray.direction) > 0 ? -normal : normal};
}

Penetration SphereIntoSphere(const Shape& a, const Shape& b) {
    const Vector3 offset = a.center - b.center;
    const float distance = offset.Magnitude();
    // Spheres with the same centre have no direction between them, so up is used. Radii 1 and 2
    // with centres 2.5 apart overlap by 0.5.
    return {distance > 0 ? offset / distance : Vector3::Up(), a.Radius() + b.Radius() - distance};
}

Penetration SphereIntoBox(const Shape& sphere, const Shape& box) {
    const Vector3 local = ToLocal(box, sphere.center);
    const Vector3 offset = local - Bounds{Vector3::Zero(), box.extents}.ClosestPoint(local);
    if (const float distance = offset.Magnitude(); distance > 0) {
        return {box.rotation * (offset / distance), sphere.Radius() - distance};
    }
    // The centre is inside the box, so the sphere must travel to the nearest face and then a
    // radius further.
    const Penetration face = NearestFace(box, local);
    return {face.normal, face.depth + sphere.Radius()};
}

/// By the separating axis theorem.
Penetration BoxIntoBox(const Shape& a, const Shape& b) {
    const Axes axesA = AxesOf(a);
    const Axes axesB = AxesOf(b);
    Penetration least{Vector3::Up(), kInfinity};
    const auto consider = [&](Vector3 axis) {
        const float offset = Dot(a.center - b.center, axis);
        const float depth = Reach(a, axesA, axis) + Reach(b, axesB, axis) - std::fabs(offset);
        if (depth < least.depth) {
            least = {axis * Sign(offset), depth};
        }
    };
    // Since only a smaller depth replaces the least one, the face axes of `b` win ties against
    // those tried later.
    for (const Vector3 axis : axesB) {
        consider(axis);
    }
    for (const Vector3 edgeA : axesA) {
        consider(edgeA);
        for (const Vector3 edgeB : axesB) {
            // Parallel edges give a zero product, which cannot be scaled to unit length. The
            // others must be, or their depths would not compare.
            if (const Vector3 across = Cross(edgeA, edgeB); across != Vector3::Zero()) {
                consider(across / across.Magnitude());
            }
        }
    }
    return least;
}

} // namespace

Bounds Shape::WorldBounds() const {
    if (kind == Kind::Sphere) {
        return {center, extents};
    }
    const Axes axes = AxesOf(*this);
    // Each world axis sums what the three box axes contribute: unit extents turned 45 degrees
    // about up reach about 1.41 along x and z.
    return {center, Abs(axes[0]) * extents.x + Abs(axes[1]) * extents.y + Abs(axes[2]) * extents.z};
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    if (kind == Kind::Sphere) {
        return MoveTowards(center, point, Radius());
    }
    const Bounds box{Vector3::Zero(), extents};
    const Vector3 local = ToLocal(*this, point);
    // A point inside is returned as it came, without rounding from the way to local space and
    // back.
    return box.Contains(local) ? point : center + rotation * box.ClosestPoint(local);
}

std::optional<Shape::Entry> Shape::Raycast(const Ray& ray) const {
    return kind == Kind::Sphere ? RaycastSphere(*this, ray) : RaycastBox(*this, ray);
}

Penetration MeasurePenetration(const Shape& a, const Shape& b) {
    using enum Shape::Kind;
    if (a.kind == Sphere) {
        return b.kind == Sphere ? SphereIntoSphere(a, b) : SphereIntoBox(a, b);
    }
    if (b.kind == Box) {
        return BoxIntoBox(a, b);
    }
    // The sphere has to come first, so the roles are swapped and the normal is turned round again.
    const Penetration reversed = SphereIntoBox(b, a);
    return {-reversed.normal, reversed.depth};
}

} // namespace Engine
