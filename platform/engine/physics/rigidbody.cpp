/*
 * Collects what is asked of a body and turns it into one displacement per step. AddForce and
 * MovePosition only store their request; Integrate uses it up, updates the velocity and returns
 * the way to go, leaving the transform alone.
 */
#include "engine/physics/rigidbody.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/immortal.h"
#include "engine/physics/physics.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

Vector3 RequireFinite(Vector3 value, std::string_view what) {
    if (!IsFinite(value)) {
        throw ArgumentError(Format("a body's {0} must be finite, not {1}", what, value.ToString()));
    }
    return value;
}

} // namespace

Description<Rigidbody> Rigidbody::Describe() {
    return Declare<Rigidbody, Component>("Engine.Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .OnePerObject();
}

Roster<Rigidbody>& Rigidbody::Running() {
    return Immortal<Roster<Rigidbody>>();
}

void Rigidbody::SetMass(float mass) {
    // Negated so that NaN is refused too. Integrate divides by the mass, so zero must not get in.
    if (!(mass > 0)) {
        throw ArgumentError(Format("a body's mass must be positive, not {0}", mass));
    }
    mass_ = mass;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = RequireFinite(velocity, "velocity");
}

void Rigidbody::AddForce(Vector3 force) {
    force_ += RequireFinite(force, "force");
}

void Rigidbody::MovePosition(Vector3 position) {
    moveTarget_ = RequireFinite(position, "position");
}

Vector3 Rigidbody::Integrate(float seconds) {
    // Requests are taken before the kinematic test, so forces on a kinematic body are lost rather
    // than saved up.
    const Vector3 force = std::exchange(force_, {});
    const std::optional<Vector3> target = std::exchange(moveTarget_, std::nullopt);
    const Vector3 move = target ? *target - GetTransform().Position() : Vector3::Zero();
    if (isKinematic_) {
        return move;
    }
    // The new velocity already counts for this step's move: without gravity, force 10 on mass 2
    // for 0.1 seconds adds 0.5 to the velocity.
    velocity_ += (force / mass_ + (useGravity_ ? Physics::kGravity : Vector3::Zero())) * seconds;
    return move + velocity_ * seconds;
}

void Rigidbody::OnDisable() {
    Running().Remove(this);
    force_ = {};
    moveTarget_.reset();
}

} // namespace Engine
