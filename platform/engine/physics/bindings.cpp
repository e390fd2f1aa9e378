/*
 * Exposes the physics value types and colliders to scripts. BindPhysics runs three helpers in
 * turn: geometry, then ray hits, then colliders. Properties with a setter method go through it, so
 * a script that sets a collider's size or centre also drops its cached shape.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/registration.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "lua/registry.h"

namespace Engine {
namespace {

using Scripting::Registry;

void BindGeometry(Registry& registry) {
    // A direction set by a script is normalized, because the ray tests take it as a unit vector
    // and measure distances along it.
    registry.Class<Ray>("Engine.Ray")
        .ThreadSafe()
        .Constructor<Vector3, Vector3>()
        .Field<&Ray::origin>("origin")
        .Property(
            "direction", [](const Ray& ray) { return ray.direction; },
            [](Ray& ray, Vector3 direction) { ray.direction = direction.Normalized(); })
        .Method<&Ray::PointAt>("GetPoint");

    // The properties min, max and size have no setter; a script changes a box through center and
    // extents.
    registry.Class<Bounds>("Engine.Bounds")
        .ThreadSafe()
        .Field<&Bounds::center>("center")
        .Field<&Bounds::extents>("extents")
        .Property<&Bounds::Min>("min")
        .Property<&Bounds::Max>("max")
        .Property<&Bounds::Size>("size")
        .Method<&Bounds::Contains>("Contains")
        .Method<&Bounds::Intersects>("Intersects");
}

void BindRaycastHit(Registry& registry) {
    registry.Enum<TriggerRule>("Engine.TriggerRule");

    registry.Class<RaycastHit>("Engine.RaycastHit")
        .Field<&RaycastHit::collider>("collider")
        .Field<&RaycastHit::point>("point")
        .Field<&RaycastHit::normal>("normal")
        .Field<&RaycastHit::distance>("distance")
        .Property("transform", [](const RaycastHit& hit) {
            // A record that no cast has filled holds a null collider, which must not be
            // dereferenced.
            return hit.collider ? Ref<Transform>(hit.collider->GetTransform()) : nullptr;
        });
}

void BindColliders(Registry& registry) {
    // The bounds and the attached body are read-only, since they follow from the shape and the
    // hierarchy.
    registry.Class<Collider>("Engine.Collider")
        .Property<&Collider::IsTrigger, &Collider::SetIsTrigger>("isTrigger")
        .Property<&Collider::Center, &Collider::SetCenter>("center")
        .Property<&Collider::WorldBounds>("bounds")
        .Property<&Collider::AttachedBody>("attachedBody")
        .Method<&Collider::ClosestPoint>("ClosestPoint")
        .Method<&Collider::Raycast>("Raycast");

    registry.Class<BoxCollider>("Engine.BoxCollider")
        .Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
    registry.Class<SphereCollider>("Engine.SphereCollider")
        .Property<&SphereCollider::Radius, &SphereCollider::SetRadius>("radius");
}

} // namespace

void BindPhysics(Registry& registry) {
    BindGeometry(registry);
    BindRaycastHit(registry);
    BindColliders(registry);
}

} // namespace Engine
