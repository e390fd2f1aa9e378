#include "engine/physics/contact_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

/// Where a type's `Listener` base lies within it; no offset for a type that is none.
struct ListenerOffset {
    const TypeInfo* type = nullptr;
    std::optional<std::ptrdiff_t> offset;

    template <class Listener>
    Listener* In(Component& component) const {
        auto* const start = reinterpret_cast<std::byte*>(&component);
        return offset ? reinterpret_cast<Listener*>(start + *offset) : nullptr;
    }
};

/// Works out the offset for the component's type, once, and notes it in `answer`. Kept apart, so that the
/// common case below stays short.
template <class Listener>
[[gnu::noinline]] Listener* LearnListener(ListenerOffset& answer, Component& component) {
    static std::unordered_map<const TypeInfo*, ListenerOffset> offsets;
    const auto [entry, isNew] = offsets.try_emplace(&component.Type(), ListenerOffset{&component.Type()});
    if (auto* listener = isNew ? dynamic_cast<Listener*>(&component) : nullptr) {
        entry->second.offset =
            reinterpret_cast<std::byte*>(listener) - reinterpret_cast<std::byte*>(&component);
    }
    answer = entry->second;
    return answer.In<Listener>(component);
}

/// A `dynamic_cast` that is worked out once for each type. Made for every component in every contact, it
/// would take longer than the rest of the step, and so would a hash lookup: a small table of the types last
/// asked about stands in front of the map.
template <class Listener>
Listener* AsListener(Component& component) {
    constexpr int kBits = 6;
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15U;
    static std::array<ListenerOffset, 1U << kBits> recent;
    const TypeInfo* const type = &component.Type();
    ListenerOffset& answer = recent[reinterpret_cast<std::uintptr_t>(type) * kSpread >> (64 - kBits)];
    if (answer.type != type) [[unlikely]] {
        return LearnListener<Listener>(answer, component);
    }
    return answer.In<Listener>(component);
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
            if (Component& candidate = *component; candidate.HasWoken() && AsListener<Listener>(candidate)) {
                audience_.push_back(component);
            }
        }
    };
    // No callback runs before the calls below.
    const Collider* side = own.Get();
    if (!side) {
        return;
    }
    audience_.clear();
    enlist(side->Owner());
    if (const Ref<Rigidbody> body = side->AttachedBody(); body && body->OwnerRef() != side->OwnerRef()) {
        enlist(body->Owner());
    }
    for (const Ref<Component> component : audience_) {
        Component* listener = component.Get();
        if (listener && other) {
            Guarded([&] { (AsListener<Listener>(*listener)->*call)(*other); });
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
