#pragma once

#include "engine/physics/broad_phase.h"
#include "engine/physics/contact_tracker.h"

#include <span>
#include <vector>

namespace Engine {

class Rigidbody;

/// The fixed step of physics: moves the bodies, then finds and reports the contacts.
class Simulation {
public:
    void Step(float seconds);

private:
    // No callback runs between filling these records and their last use, so they hold plain pointers.

    struct Participant {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        /// Without a body, and never moved. Two such solids do not collide.
        bool isScenery = false;
    };

    /// A body that solids can stop, and the way that it wants to go in this step.
    struct Motion {
        Rigidbody* body = nullptr;
        Vector3 way;
    };

    /// A solid that may come in the way of one of a body's colliders.
    struct Obstruction {
        std::size_t motion = 0;
        const Collider* own = nullptr;
        const Collider* solid = nullptr;
    };

    void PlanMotions(float seconds);
    void FindObstructions();
    void CarryOutMotions();
    static void Slide(const Motion& motion, std::span<const Obstruction> obstructions);
    void FindContacts();
    /// Lists the running colliders and their boxes, and returns the pairs of them that may touch.
    std::span<const BroadPhase::Pair> Survey();
    /// Null for a body that is kinematic, disabled or absent, and once the motions are carried out.
    const Motion* MotionOf(const Rigidbody* body) const;

    /// In the order of the bodies' age.
    std::vector<Motion> motions_;
    std::vector<Obstruction> obstructions_;
    std::vector<Participant> participants_;
    /// One for each participant.
    std::vector<Bounds> boxes_;
    BroadPhase broadPhase_;
    ContactTracker contacts_;
};

} // namespace Engine
