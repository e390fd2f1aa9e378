#include "engine/physics/contact_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace Engine {
namespace {

// By phase.
constexpr std::array kTriggerCalls{&TriggerListener::OnTriggerBegin, &TriggerListener::OnTriggerStay,
                                   &TriggerListener::OnTriggerEnd};
constexpr std::array kCollisionCalls{&CollisionListener::OnCollisionBegin,
                                     &CollisionListener::OnCollisionStay, &CollisionListener::OnCollisionEnd};

bool IsRunning(Ref<Collider> collider) {
    return collider && collider->IsActiveAndEnabled();
}

template <class Listener>
void Tell(Ref<Collider> own, Ref<Collider> other, void (Listener::*call)(Collider&)) {
    const auto notify = [&](SceneObject& object) {
        object.Notify<Listener>([&](Listener& listener) {
            if (other) {
                (listener.*call)(*other);
            }
        });
    };
    if (!own) {
        return;
    }
    const Ref<SceneObject> object = own->OwnerRef();
    const Ref<Rigidbody> body = own->AttachedBody();
    notify(*object);
    if (body && body->OwnerRef() != object) {
        notify(body->Owner());
    }
}

} // namespace

bool ContactTracker::Contact::operator<(const Contact& other) const {
    return std::tie(ids, isTrigger) < std::tie(other.ids, other.isTrigger);
}

void ContactTracker::Add(Collider& a, Collider& b) {
    const auto [older, newer] = a.InstanceId() < b.InstanceId() ? std::pair(&a, &b) : std::pair(&b, &a);
    touching_.push_back(
        {{older->InstanceId(), newer->InstanceId()}, a.IsTrigger() || b.IsTrigger(), older, newer});
}

void ContactTracker::Report() {
    std::sort(touching_.begin(), touching_.end());
    previous_.swap(announced_);
    announced_.clear();

    for (const Contact& contact : previous_) {
        if (!std::binary_search(touching_.begin(), touching_.end(), contact)) {
            Announce(contact, Phase::End);
        }
    }
    for (const Contact& contact : touching_) {
        const bool known = std::binary_search(previous_.begin(), previous_.end(), contact);
        // An earlier listener may have switched a side off. A known contact then ends in the next step.
        const bool running = IsRunning(contact.older) && IsRunning(contact.newer);
        if (known || running) {
            announced_.push_back(contact);
        }
        if (running) {
            Announce(contact, known ? Phase::Stay : Phase::Begin);
        }
    }
    touching_.clear();
}

void ContactTracker::Announce(const Contact& contact, Phase phase) {
    const auto tellBoth = [&](const auto& calls) {
        const auto call = calls[static_cast<std::size_t>(phase)];
        Tell(contact.older, contact.newer, call);
        Tell(contact.newer, contact.older, call);
    };
    if (contact.isTrigger) {
        tellBoth(kTriggerCalls);
    } else {
        tellBoth(kCollisionCalls);
    }
}

} // namespace Engine
