/*
 * Forwards the trigger contacts of one volume to its chaser, tagged with the kind of volume, so
 * that a single `Chase` can tell its spheres and its area apart. Contacts that come before Init
 * has set a chaser are dropped.
 */
#include "scene/traps/chase_collider.h"

#include "engine/scene/declaration.h"
#include "scene/traps/chase.h"

namespace Quarlow {

Description<ChaseCollider> ChaseCollider::Describe() {
    return Engine::Declare<ChaseCollider, Component>("Quarlow.ChaseCollider");
}

void ChaseCollider::Init(Ref<G7::Scene::Chase> chase, Volume volume) {
    chase_ = chase;
    volume_ = volume;
}

void ChaseCollider::OnTriggerBegin(Engine::Collider& other) {
    if (chase_) {
        chase_->OnEnter(volume_, other);
    }
}

void ChaseCollider::OnTriggerStay(Engine::Collider& other) {
    if (chase_) {
        chase_->OnStay(volume_, other);
    }
}

void ChaseCollider::OnTriggerEnd(Engine::Collider& other) {
    if (chase_) {
        chase_->OnExit(volume_, other);
    }
}

} // namespace Quarlow
