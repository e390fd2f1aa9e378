#pragma once

#include "engine/physics/broad_phase.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/shape.h"

#include <span>
#include <vector>

namespace Engine {

class Rigidbody;
class SceneObject;

/// The fixed step of physics: moves the bodies, then finds and reports the contacts.
class Simulation {
public:
    void Step(float seconds);

private:
    // No callback runs between filling these records and their last use, so they hold plain pointers.

    /// A body that solids can stop, and the way that it wants to go in this step.
    struct Motion {
        Rigidbody* body = nullptr;
        Vector3 way;
    };

    /// A running collider, with what the step asks of it again and again.
    struct Participant {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        /// Null for a body that is kinematic, disabled or absent.
        const Motion* motion = nullptr;
        Ref<SceneObject> owner;
        bool isTrigger = false;
        /// Without a body, and never moved. Two such solids do not collide.
        bool isScenery = false;
        /// Where it is now.
        Shape shape;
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
    /// Lists the running colliders, once in a step: neither the list nor their bodies change within it.
    void Enlist();
    /// Picks the participants that are somewhere and notes their boxes, then returns the pairs of them that
    /// may touch, as indices into `surveyed_`. While `moving`, a box holds all of its body's way.
    std::span<const BroadPhase::Pair> Survey(bool moving);
    /// Null for a body that is kinematic, disabled or absent, and once the motions are carried out.
    const Motion* MotionOf(const Rigidbody* body) const;

    /// In the order of the bodies' age.
    std::vector<Motion> motions_;
    std::vector<Obstruction> obstructions_;
    /// In the order of the running colliders.
    std::vector<Participant> participants_;
    /// The participants that the last survey found somewhere, as indices, and their boxes.
    std::vector<std::size_t> surveyed_;
    std::vector<Bounds> boxes_;
    BroadPhase broadPhase_;
    ContactTracker contacts_;
};

} // namespace Engine
