/*
 * Plans paths with the agent and walks them by hand. `BuildSegments` fills the queue with corners,
 * `WalkSegments` uses it up frame by frame, and `Place` moves the actor to the point reached.
 * Subclasses decide when each of these runs and may replace `CalculatePath`, which planning goes
 * through.
 */
#include "scene/walking/dungeon_move.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Scene {
namespace {

constexpr float kShortestStep = 0.001F;

} // namespace

void DungeonMove::FlyTo(Vector3 point) {
    DropWalk();
    agent_->Warp(point);
}

bool DungeonMove::CalculatePath(Vector3 target) {
    return agent_->CalculatePath(target, path_);
}

void DungeonMove::BuildSegments(Vector3 target) {
    using enum Engine::NavMeshPathStatus;
    CalculatePath(target);
    if (path_.status == Invalid) {
        if (const std::optional<Engine::NavMeshHit> possible = agent_->MoveStraight(target)) {
            target = possible->position;
            CalculatePath(target);
        }
    }
    // Asking for the remembered target again clears it, so a partial path earns one retry.
    const bool deservesRetry = path_.status == Partial && dest_ != target;
    dest_ = deservesRetry ? std::optional(target) : std::nullopt;
    segments_.assign(path_.corners.begin(), path_.corners.end());
}

DungeonMove::Step DungeonMove::WalkSegments() {
    // At speed 3, a frame of 0.05 seconds allows 0.15 units; one of 0.2 would allow 0.6 and is cut
    // to 0.3.
    float budget = std::min(agent_->speed * Time::DeltaTime(), kLongestStep);
    Step step{.end = Position()};
    // One step may pass several corners. With 0.3 to spend and corners 0.1 and then 0.5 away, the
    // first is removed and the remaining 0.2 goes towards the second.
    while (budget > kShortestStep && !segments_.empty()) {
        step.leg = segments_.front() - step.end;
        const float length = step.leg.Magnitude();
        // A rounding error that was left for the next frame would have no direction to face.
        if (length > budget + kVectorEpsilon) {
            step.end += step.leg / length * budget;
            break;
        }
        step.end = segments_.front();
        segments_.pop_front();
        budget -= length;
    }
    return step;
}

void DungeonMove::Place(Vector3 point) {
    agent_->Warp(point);
    // A warp clings to the mesh, and there is none under a link.
    agent_->GetTransform().SetPosition(point);
}

Vector3 DungeonMove::Position() const {
    return agent_->GetTransform().Position();
}

Vector3 DungeonMove::OneFrameTowards(Vector3 direction) const {
    return Position() + direction.Normalized() * (agent_->speed * Time::DeltaTime());
}

bool IsSameSpot(Vector3 a, Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.z, b.z);
}

} // namespace Quarlow::G7::Scene
