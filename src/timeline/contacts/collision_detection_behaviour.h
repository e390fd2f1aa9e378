#pragma once

#include "core/events/base_event_component.h"
#include "core/events/listener_registry.h"
#include "engine/physics/contact_listeners.h"

#include <optional>

namespace Quarlow::G7::CourtYardScene {

namespace Event {

/// The other collider's object, and this object's world position.
struct CollisionEvent : Common::ListenerRegistry<CollisionEvent, Ref<SceneObject>, Vector3> {
    static constexpr Common::FailureLog kFailureLog{"CollisionEvent", "Exception {0}"};
};

} // namespace Event

/// Reports the beginning and the end of its object's contacts, and can move its body at a constant velocity.
class CollisionDetectionBehaviour : public Common::BaseEventComponent,
                                    public Engine::CollisionListener,
                                    public Engine::TriggerListener {
public:
    static Description<CollisionDetectionBehaviour> Describe();

    Event::CollisionEvent& CollisionEnterEvent() { return collisionEnterEvent_; }
    Event::CollisionEvent& CollisionExitEvent() { return collisionExitEvent_; }
    Event::CollisionEvent& TriggerEnterEvent() { return triggerEnterEvent_; }
    Event::CollisionEvent& TriggerExitEvent() { return triggerExitEvent_; }

    /// World units per second. All but zero on every axis ends the motion.
    void SetMovePositionSpeed(float x, float y, float z);

    void ClearAllEvents() override;

private:
    void OnFixedStep() override;
    void OnCollisionBegin(Engine::Collider& other) override { Fire(collisionEnterEvent_, other); }
    void OnCollisionEnd(Engine::Collider& other) override { Fire(collisionExitEvent_, other); }
    void OnTriggerBegin(Engine::Collider& other) override { Fire(triggerEnterEvent_, other); }
    void OnTriggerEnd(Engine::Collider& other) override { Fire(triggerExitEvent_, other); }

    void Fire(const Event::CollisionEvent& event, const Engine::Collider& other) const;

    std::optional<Vector3> velocity_;
    Event::CollisionEvent collisionEnterEvent_;
    Event::CollisionEvent collisionExitEvent_;
    Event::CollisionEvent triggerEnterEvent_;
    Event::CollisionEvent triggerExitEvent_;
};

} // namespace Quarlow::G7::CourtYardScene
