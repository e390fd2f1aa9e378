/*
 * Passes physics contacts on to listeners and moves the object's body in fixed steps while a
 * velocity is set. The four contact callbacks share one path to their registries.
 */
#include "timeline/contacts/collision_detection_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::CourtYardScene {

Description<CollisionDetectionBehaviour> CollisionDetectionBehaviour::Describe() {
    return Engine::Declare<CollisionDetectionBehaviour, BaseEventComponent>(
        "Quarlow.G7.CourtYardScene.CollisionDetectionBehaviour");
}

// The limit holds for each axis by itself and includes its own value: 0.0000005 on all three
// clears the velocity, while 0.1 on x alone keeps the motion going.
void CollisionDetectionBehaviour::SetMovePositionSpeed(float x, float y, float z) {
    constexpr float kPrecision = 0.000001F;
    const bool stands =
        std::fabs(x) <= kPrecision && std::fabs(y) <= kPrecision && std::fabs(z) <= kPrecision;
    velocity_ = stands ? std::nullopt : std::optional(Vector3{x, y, z});
}

void CollisionDetectionBehaviour::OnFixedStep() {
    if (!velocity_) {
        return;
    }
    // The body is looked up in every step, so without one the velocity simply waits. At 2 on x and
    // a delta of 0.02, the step is 0.04 units.
    if (const auto body = Owner().GetComponent<Engine::Rigidbody>()) {
        body->MovePosition(GetTransform().Position() + *velocity_ * Time::DeltaTime());
    }
}

void CollisionDetectionBehaviour::Fire(const Event::CollisionEvent& event,
                                       const Engine::Collider& other) const {
    event.FireEvent(other.OwnerRef(), GetTransform().Position());
}

// Drops listeners only; a velocity that is set goes on moving the body.
void CollisionDetectionBehaviour::ClearAllEvents() {
    collisionEnterEvent_.Clear();
    collisionExitEvent_.Clear();
    triggerEnterEvent_.Clear();
    triggerExitEvent_.Clear();
}

} // namespace Quarlow::G7::CourtYardScene
