#pragma once

#include "engine/physics/raycast_hit.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

class Rigidbody;

/// A volume that rays hit and other colliders touch, while it is active and enabled. It follows its
/// transform at once. contact_listeners.h says who hears of its contacts.
class Collider : public Component {
public:
    static Description<Collider> Describe();
    /// Those that are active and enabled.
    static Roster<Collider>& Running();

    /// A trigger notices other colliders, but stops nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    /// In the object's own space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    /// The body on its own object or on the nearest ancestor that has one; null without any.
    Ref<Rigidbody> AttachedBody() const;

    const Shape& WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const { return WorldShape().ClosestPoint(point); }
    /// A ray that starts inside, or is not finite, hits nothing.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    void InvalidateShape() { shapeVersion_.reset(); }

private:
    friend class Simulation;

    virtual Shape BuildShape(Vector3 worldCenter, Vector3 worldScale) const = 0;
    /// Whether it has been anywhere else than in the first fixed step that asked.
    bool HasEverMoved();

    void OnEnable() override { Running().Add(this); }
    void OnDisable() override { Running().Remove(this); }

    Vector3 center_;
    bool isTrigger_ = false;
    bool hasMoved_ = false;
    std::optional<Vector3> firstPlace_;
    mutable Shape shape_;
    /// The transform's pose version that `shape_` was built for.
    mutable std::optional<std::uint32_t> shapeVersion_;
};

class BoxCollider final : public Collider {
public:
    static Description<BoxCollider> Describe();

    /// In the object's own space.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

private:
    Shape BuildShape(Vector3 worldCenter, Vector3 worldScale) const override;

    Vector3 size_ = Vector3::One();
};

class SphereCollider final : public Collider {
public:
    static Description<SphereCollider> Describe();

    /// In the object's own space; the greatest of its three scales applies.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Shape BuildShape(Vector3 worldCenter, Vector3 worldScale) const override;

    float radius_ = 0.5F;
};

} // namespace Engine
