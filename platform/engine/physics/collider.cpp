/*
 * Keeps each collider's world-space shape in step with its transform and answers rays with it.
 * WorldShape caches the shape under the transform's pose version. The setters for centre, size and
 * radius clear that version, so the next query builds the shape anew through the subclass's
 * BuildShape.
 */
#include "engine/physics/collider.h"

#include "base/immortal.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {

Description<Collider> Collider::Describe() {
    return Declare<Collider, Component>("Engine.Collider")
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("center", &Collider::Center, &Collider::SetCenter);
}

Roster<Collider>& Collider::Running() {
    return Immortal<Roster<Collider>>();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    InvalidateShape();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return Owner().GetComponentInParent<Rigidbody>(Inactive::Include);
}

const Shape& Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    // A cleared version equals no number, so it fails this test too.
    if (shapeVersion_ != transform.PoseVersion()) {
        shape_ = BuildShape(transform.TransformPoint(center_), Abs(transform.LossyScale()));
        shapeVersion_ = transform.PoseVersion();
    }
    return shape_;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const std::optional<Shape::Entry> entry = WorldShape().Raycast(ray);
    // The negated comparison makes a NaN distance or limit count as a miss.
    if (!entry || !(entry->distance <= maxDistance)) {
        return std::nullopt;
    }
    const RaycastHit hit{this, ray.PointAt(entry->distance), entry->normal, entry->distance};
    return IsFinite(hit.point) && IsFinite(WorldShape().center) ? std::optional(hit) : std::nullopt;
}

// The first call records the place and returns false. Once the centre has differed the answer
// stays true, even if the collider comes back.
bool Collider::HasEverMoved() {
    if (!firstPlace_) {
        firstPlace_ = WorldShape().center;
    }
    hasMoved_ = hasMoved_ || *firstPlace_ != WorldShape().center;
    return hasMoved_;
}

Description<BoxCollider> BoxCollider::Describe() {
    return Declare<BoxCollider, Collider>("Engine.BoxCollider")
        .Field("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    InvalidateShape();
}

Shape BoxCollider::BuildShape(Vector3 worldCenter, Vector3 worldScale) const {
    // Shapes hold half sizes: size 2 at scale 3 gives an extent of 3.
    return Shape::Box(worldCenter, Scale(Abs(size_), worldScale) / 2, GetTransform().Rotation());
}

Description<SphereCollider> SphereCollider::Describe() {
    return Declare<SphereCollider, Collider>("Engine.SphereCollider")
        .Field("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    InvalidateShape();
}

Shape SphereCollider::BuildShape(Vector3 worldCenter, Vector3 worldScale) const {
    // A radius of 0.5 under the scales 1, 2 and 3 gives 1.5.
    return Shape::Sphere(worldCenter,
                         std::fabs(radius_) * std::max({worldScale.x, worldScale.y, worldScale.z}));
}

} // namespace Engine
