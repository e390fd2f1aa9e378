#include "engine/physics/contact_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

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

/// A `dynamic_cast` that is worked out once for each type. Made for every component in every contact, it
/// would take longer than the rest of the step.
template <class Listener>
Listener* AsListener(Component& component) {
    using Offsets = std::unordered_map<const TypeInfo*, std::optional<std::ptrdiff_t>>;
    static Offsets offsets;
    auto* const start = reinterpret_cast<std::byte*>(&component);
    const auto [entry, isNew] = offsets.try_emplace(&component.Type());
    if (auto* listener = isNew ? dynamic_cast<Listener*>(&component) : nullptr) {
        entry->second = reinterpret_cast<std::byte*>(listener) - start;
    }
    return entry->second ? reinterpret_cast<Listener*>(start + *entry->second) : nullptr;
}

/// Whether a sorted list holds the value. `next` moves on through the list, so the values must ascend.
bool SkipTo(auto& next, auto end, const auto& value) {
    while (next != end && *next < value) {
        ++next;
    }
    return next != end && !(value < *next);
}

} // namespace

void ContactTracker::Add(Collider& a, Collider& b) {
    const auto [older, newer] = a.InstanceId() < b.InstanceId() ? std::pair(&a, &b) : std::pair(&b, &a);
    const auto ids = static_cast<std::uint64_t>(older->InstanceId()) << 32 |
                     static_cast<std::uint64_t>(newer->InstanceId());
    touching_.push_back({ids << 1 | (a.IsTrigger() || b.IsTrigger() ? 1 : 0), older, newer});
}

void ContactTracker::Report() {
    std::sort(touching_.begin(), touching_.end());
    previous_.swap(announced_);
    announced_.clear();

    auto nextTouching = touching_.cbegin();
    for (const Contact& contact : previous_) {
        if (!SkipTo(nextTouching, touching_.cend(), contact)) {
            Announce(contact, Phase::End);
        }
    }
    auto nextPrevious = previous_.cbegin();
    for (const Contact& contact : touching_) {
        const bool known = SkipTo(nextPrevious, previous_.cend(), contact);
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

template <class Listener>
void ContactTracker::Tell(Ref<Collider> own, Ref<Collider> other, void (Listener::*call)(Collider&)) {
    const auto enlist = [this](const SceneObject& object) {
        for (const Ref<Component> component : object.Components()) {
            if (component->HasWoken() && AsListener<Listener>(*component)) {
                audience_.push_back(component);
            }
        }
    };
    if (!own) {
        return;
    }
    audience_.clear();
    enlist(own->Owner());
    if (const Ref<Rigidbody> body = own->AttachedBody(); body && body->OwnerRef() != own->OwnerRef()) {
        enlist(body->Owner());
    }
    for (const Ref<Component> component : audience_) {
        if (component && other) {
            Guarded([&] { (AsListener<Listener>(*component)->*call)(*other); });
        }
    }
}

void ContactTracker::Announce(const Contact& contact, Phase phase) {
    const auto tellBoth = [&](const auto& calls) {
        const auto call = calls[static_cast<std::size_t>(phase)];
        Tell(contact.older, contact.newer, call);
        Tell(contact.newer, contact.older, call);
    };
    if (contact.IsTrigger()) {
        tellBoth(kTriggerCalls);
    } else {
        tellBoth(kCollisionCalls);
    }
}

} // namespace Engine
