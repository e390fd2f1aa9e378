/*
 * Runs one step of physics in a fixed order: bodies turn time into a wanted way, those that solids
 * can stop are slid along it, and touching colliders are then reported. Kinematic bodies move at
 * once, before the collider shapes are read, so the rest meet them at their new places. The sorted
 * motions are referred to by pointer and by index, so `motions_` must neither grow nor be
 * reordered until they are carried out. Contacts are measured on shapes read after the moves.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {
namespace {

/// Solids this close still touch, so that a body at rest keeps its contact.
constexpr float kContactGap = 0.005F;
/// A penetration that is only rounding error.
constexpr float kSlack = 1e-5F;
constexpr int kMaxStrides = 256;
constexpr int kMaxPushesPerStride = 4;

/// The vector without its part that leads into a surface.
Vector3 Deflect(Vector3 vector, Vector3 normal) {
    // A vector of (1, -2, 0) against a normal of (0, 1, 0) has a dot product of -2 and becomes (1,
    // 0, 0). One that already leads away has a positive product and stays as it is.
    return vector - normal * std::min(Dot(vector, normal), 0.0F);
}

void Shift(Rigidbody& body, Vector3 offset) {
    if (offset.SqrMagnitude() > 0) {
        body.GetTransform().Translate(offset, Space::World);
    }
}

} // namespace

void Simulation::Step(float seconds) {
    const CallbackScope scope;
    PlanMotions(seconds);
    Enlist();
    if (!motions_.empty()) {
        FindObstructions();
        CarryOutMotions();
    }
    FindContacts();
    participants_.clear();
    contacts_.Report();
}

void Simulation::PlanMotions(float seconds) {
    Rigidbody::Running().ForEach([&](Rigidbody& body) {
        const Vector3 way = body.Integrate(seconds);
        if (body.IsKinematic()) {
            Shift(body, way);
        } else {
            motions_.push_back({&body, way});
        }
    });
    // `MotionOf` searches this order by bisection, and `CarryOutMotions` follows it, so it also
    // decides which body moves first.
    std::ranges::sort(motions_, {}, [](const Motion& motion) { return motion.body->InstanceId(); });
}

const Simulation::Motion* Simulation::MotionOf(const Rigidbody* body) const {
    if (!body || body->IsKinematic()) {
        return nullptr;
    }
    const auto found = std::ranges::lower_bound(
        motions_, body->InstanceId(), {}, [](const Motion& motion) { return motion.body->InstanceId(); });
    // The search stops at the first id that is not smaller, which belongs to another body when
    // this one is not running.
    return found != motions_.end() && found->body == body ? &*found : nullptr;
}

void Simulation::Enlist() {
    Collider::Running().ForEach([this](Collider& collider) {
        Rigidbody* body = collider.AttachedBody().Get();
        participants_.push_back({&collider, body, MotionOf(body), collider.OwnerRef(), collider.IsTrigger(),
                                 !body && !collider.HasEverMoved(), collider.WorldShape()});
    });
}

std::span<const BroadPhase::Pair> Simulation::Survey(bool moving) {
    surveyed_.clear();
    boxes_.clear();
    for (std::size_t i = 0; i < participants_.size(); ++i) {
        const Participant& participant = participants_[i];
        Bounds box = participant.shape.WorldBounds();
        // A body that is deflected may leave in any direction.
        const float reach = moving && participant.motion ? participant.motion->way.Magnitude() : 0;
        // The box grows on every side: a way 2 long adds 2.005. Without `moving`, `motion` is not
        // read, as its list is empty by then.
        box.extents += Vector3::One() * (kContactGap + reach);
        if (IsFinite(box.Min()) && IsFinite(box.Max())) {
            surveyed_.push_back(i);
            boxes_.push_back(box);
        }
    }
    return broadPhase_.FindOverlaps(boxes_);
}

void Simulation::FindObstructions() {
    const auto note = [this](const Participant& own, const Collider& solid) {
        // What a body carries cannot be in its way.
        if (own.motion && !solid.Owner().IsChildOf(own.body->Owner())) {
            obstructions_.push_back(
                {static_cast<std::size_t>(own.motion - motions_.data()), own.collider, &solid});
        }
    };
    for (const auto& [first, second] : Survey(true)) {
        const Participant& a = participants_[surveyed_[first]];
        const Participant& b = participants_[surveyed_[second]];
        if (!a.isTrigger && !b.isTrigger) {
            // Noted from both sides, so two bodies that each have a motion are obstructions to one
            // another.
            note(a, *b.collider);
            note(b, *a.collider);
        }
    }
    // Groups the obstructions by motion, so that `CarryOutMotions` can hand over each group as one
    // span.
    std::ranges::sort(obstructions_, {}, &Obstruction::motion);
}

void Simulation::CarryOutMotions() {
    for (std::size_t i = 0; i < motions_.size(); ++i) {
        // Bodies moved earlier in this loop are met where they now are, since `Slide` asks the
        // solids for their shapes afresh.
        Slide(motions_[i], std::ranges::equal_range(obstructions_, i, {}, &Obstruction::motion));
    }
    motions_.clear();
    obstructions_.clear();
    // Nothing else has moved.
    for (Participant& participant : participants_) {
        if (participant.body) {
            participant.shape = participant.collider->WorldShape();
        }
    }
}

/// Goes in strides too short to pass through a thin wall, and backs out of whatever a stride has entered.
void Simulation::Slide(const Motion& motion, std::span<const Obstruction> obstructions) {
    float longestStride = kInfinity;
    for (const Obstruction& obstruction : obstructions) {
        const Vector3 extents = obstruction.own->WorldShape().extents;
        longestStride = std::min({longestStride, extents.x, extents.y, extents.z});
    }
    // With a way of 1 and a smallest half size of 0.3, the quotient 3.33 rounds up to 4 strides of
    // 0.25. Without obstructions it is 0, and the clamp leaves one stride.
    const int strides = std::clamp(CeilToInt(motion.way.Magnitude() / longestStride), 1, kMaxStrides);
    Vector3 stride = motion.way / static_cast<float>(strides);
    Vector3 moved;

    // The deepest goes first: the floor then lifts a body before the edge of the next tile can trip it.
    const auto deepest = [&] {
        Penetration found;
        for (const Obstruction& obstruction : obstructions) {
            Shape own = obstruction.own->WorldShape();
            own.center += moved;
            const Penetration next = MeasurePenetration(own, obstruction.solid->WorldShape());
            found = next.depth > found.depth ? next : found;
        }
        return found;
    };
    for (int i = 0; i < strides; ++i) {
        moved += stride;
        for (int push = 0; push < kMaxPushesPerStride; ++push) {
            const Penetration penetration = deepest();
            if (penetration.depth <= kSlack) {
                break;
            }
            moved += penetration.normal * penetration.depth;
            // The remaining strides lose their part into the surface too, so the body slides along
            // it instead of running into it again.
            stride = Deflect(stride, penetration.normal);
            motion.body->velocity_ = Deflect(motion.body->velocity_, penetration.normal);
        }
    }
    Shift(*motion.body, moved);
}

void Simulation::FindContacts() {
    for (const auto& [first, second] : Survey(false)) {
        const Participant& a = participants_[surveyed_[first]];
        const Participant& b = participants_[surveyed_[second]];
        const bool joined = a.body ? a.body == b.body : a.owner == b.owner;
        const bool solids = !a.isTrigger && !b.isTrigger;
        if (joined || (solids && a.isScenery && b.isScenery)) {
            continue;
        }
        // Two solids 0.003 apart have a depth of -0.003 and still count; a pair with a trigger
        // needs at least 0.
        if (MeasurePenetration(a.shape, b.shape).depth >= (solids ? -kContactGap : 0)) {
            contacts_.Add(*a.collider, *b.collider);
        }
    }
}

} // namespace Engine
