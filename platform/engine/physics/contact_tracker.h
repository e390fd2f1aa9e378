#pragma once

#include "engine/scene/ref.h"

#include <utility>
#include <vector>

namespace Engine {

class Collider;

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
        /// The instance ids of `older` and `newer`.
        std::pair<int, int> ids;
        bool isTrigger = false;
        Ref<Collider> older;
        Ref<Collider> newer;

        bool operator<(const Contact& other) const;
    };

    static void Announce(const Contact& contact, Phase phase);

    std::vector<Contact> touching_;
    /// Those whose beginning was announced and whose end was not, in order.
    std::vector<Contact> announced_;
    std::vector<Contact> previous_;
};

} // namespace Engine
