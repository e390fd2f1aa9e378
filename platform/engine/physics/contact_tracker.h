#pragma once

#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider;
class Component;

/// Turns the pairs that touch in each step into the calls of contact_listeners.h, in the order of the
/// colliders' age.
class ContactTracker {
public:
    /// Notes a pair that touches in this step.
    void Add(Collider& a, Collider& b);
    /// Ends the step. The listeners may destroy anything.
    void Report();

private:
    enum class Phase { Begin, Stay, End };

    struct Contact {
        /// From the top: the instance ids of `older` and `newer`, and a bit for a trigger contact.
        std::uint64_t key = 0;
        Ref<Collider> older;
        Ref<Collider> newer;

        bool IsTrigger() const { return (key & 1) != 0; }
        bool operator<(const Contact& other) const { return key < other.key; }
    };

    void Announce(const Contact& contact, Phase phase);
    template <class Listener>
    void Tell(Ref<Collider> own, Ref<Collider> other, void (Listener::*call)(Collider&));

    std::vector<Contact> touching_;
    /// Those whose beginning was announced and whose end was not, in order.
    std::vector<Contact> announced_;
    std::vector<Contact> previous_;
    /// Who hears one side of one contact. A copy, since the calls may change the objects' lists.
    std::vector<Ref<Component>> audience_;
};

} // namespace Engine
