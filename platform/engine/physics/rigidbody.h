#pragma once

#include "base/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

#include <optional>

namespace Engine {

/// Moves its object in the fixed step, and joins the colliders on and below it into one body. Bodies never
/// turn, bounce or push each other, and slide without friction.
///
/// A vector that is not finite raises `ArgumentError`.
class Rigidbody final : public Component {
public:
    static Description<Rigidbody> Describe();
    /// Those that are active and enabled.
    static Roster<Rigidbody>& Running();

    /// A kinematic body goes only where it is put: it ignores velocity, gravity and forces, and nothing
    /// stops it.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    float Mass() const { return mass_; }
    /// Raises `ArgumentError` unless it is positive.
    void SetMass(float mass);
    /// World units per second.
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);

    /// Forces add up, and act for the length of the next fixed step.
    void AddForce(Vector3 force);
    /// Moves to a world position in the next fixed step, as far as solid colliders allow. The last call
    /// counts.
    void MovePosition(Vector3 position);

private:
    friend class Simulation;

    /// Uses up the forces and the move that were asked for, and gives the way to go in this step.
    Vector3 Integrate(float seconds);

    void OnEnable() override { Running().Add(this); }
    void OnDisable() override;

    Vector3 velocity_;
    Vector3 force_;
    std::optional<Vector3> moveTarget_;
    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

} // namespace Engine
