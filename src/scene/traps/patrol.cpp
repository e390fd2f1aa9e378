/*
 * Walks an agent round a list of waypoints, one decision per fixed step. The agent's stopped flag
 * carries the progress: while it is clear the guard is walking and WatchWalk looks for the
 * arrival, and once it is set the next step begins the stay or heads for the next waypoint.
 * `current_` says whether a patrol runs at all, and locks the list meanwhile so that its index
 * stays valid. Pausing stops the agent as well, so `paused_` is tested before the flag is read as
 * an arrival.
 */
#include "scene/traps/patrol.h"

#include "app/lua/lua_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "scene/traps/guard_body.h"
#include "scene/walking/agent_profile.h"
#include "scene/walking/free_walking.h"

namespace Quarlow::G7::Scene {
namespace {

constexpr float kFirstSpeed = 0.5F;
constexpr float kTouchRadius = 0.2F;
constexpr float kArrivalDistance = 0.01F;
/// A patrol is slow, but is to face diagonally as a runner would.
constexpr float kFacingGain = 10;

} // namespace

Description<Patrol> Patrol::Describe() {
    return Engine::Declare<Patrol, Component>("Quarlow.G7.Scene.Patrol");
}

bool Patrol::IsStraightWalk(Vector3 start, Vector3 stop) {
    Engine::NavMeshPath path;
    // A path may end short of the goal, so its last corner has to match `stop` in x and z.
    if (!Engine::Navigation::CalculatePath(start, stop, path) || ToXz(path.corners.back()) != ToXz(stop)) {
        return false;
    }
    const auto liesAhead = [&](Vector3 corner) {
        return ToXz(corner - start).Normalized() == ToXz(stop - start).Normalized();
    };
    // The first corner is skipped, since it is the start itself and gives no direction to compare.
    return path.corners.size() <= 2 || std::all_of(path.corners.begin() + 1, path.corners.end(), liesAhead);
}

void Patrol::AddWaypoint(const Waypoint& waypoint) {
    if (!current_) {
        wayPoints_.push_back(waypoint);
    }
}

void Patrol::ClearWaypoints() {
    if (!current_) {
        wayPoints_.clear();
    }
}

Vector2Int Patrol::CurrentWaypoint() const {
    return current_ ? wayPoints_[*current_].pt : Vector2Int::Zero();
}

bool Patrol::StartPatrol() {
    if (wayPoints_.empty()) {
        FaceAlong(Owner(), Vector3::Zero());
        return false;
    }
    HeadFor(current_.value_or(0));
    return true;
}

bool Patrol::StopPatrol() {
    agent_->SetStopped(true);
    waiting_ = 0;
    // Forgetting the index makes the next StartPatrol begin at the first waypoint.
    return std::exchange(current_, std::nullopt).has_value();
}

bool Patrol::PausePatrol() {
    agent_->SetStopped(true);
    return !std::exchange(paused_, true);
}

bool Patrol::ResumePatrol() {
    agent_->SetStopped(false);
    return std::exchange(paused_, false);
}

int Patrol::Warp(Vector3 point) {
    agent_->Warp(point);
    for (std::size_t i = 0; current_ && i < wayPoints_.size(); ++i) {
        if (IsOnLeg(point, i)) {
            current_ = i;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Patrol::OnWake() {
    agent_ = Owner().GetComponent<Engine::NavMeshAgent>();
    ApplyAgentProfile(*agent_, kFirstSpeed);
    AddTriggerSphere(Owner(), kTouchRadius);
}

void Patrol::OnFixedStep() {
    if (!current_ || paused_) {
        return;
    }
    // Remembers that a stay ended in this very step. Without it the stopped agent would look newly
    // arrived, and the same stay would begin again without end.
    const bool wasStaying = waiting_ > 0;
    if (wasStaying) {
        waiting_ -= Time::kFixedDeltaTime;
        if (waiting_ > 0) {
            return;
        }
        FaceAlong(Owner(), Vector3::Zero());
    }

    if (!agent_->IsStopped()) {
        WatchWalk();
    } else if (const float wait = wayPoints_[*current_].wait; wait > 0 && !wasStaying) {
        waiting_ = wait;
    } else {
        // The remainder closes the loop: with three waypoints, index 2 is followed by (2 + 1) % 3
        // = 0.
        HeadFor((*current_ + 1) % wayPoints_.size());
    }
}

void Patrol::HeadFor(std::size_t index) {
    agent_->SetDestination(CellToWorld(wayPoints_[index].pt));
    agent_->speed = wayPoints_[index].speed;
    agent_->SetStopped(false);
    current_ = index;
}

/// Stopping the agent is what marks the arrival.
void Patrol::WatchWalk() {
    const float remaining = agent_->RemainingDistance();
    // A remaining distance of 0 counts only together with the exact position. This also covers a
    // goal where the guard already stands, as in a loop of one waypoint, since it then has no
    // velocity.
    bool arrived = remaining == 0 && GetTransform().Position() == agent_->Destination();
    if (!arrived && agent_->Velocity() != Vector3::Zero()) {
        FaceAlong(Owner(), agent_->Velocity() * kFacingGain);
        arrived =
            remaining > 0 && remaining < std::min(Time::kFixedDeltaTime * agent_->speed, kArrivalDistance);
    }
    if (arrived) {
        agent_->Warp(agent_->Destination());
        agent_->SetStopped(true);
    }
}

bool Patrol::IsOnLeg(Vector3 point, std::size_t index) const {
    const Vector3 from = CellToWorld(wayPoints_[index].pt);
    // Both directions agree only between the two ends. From (0, 0) to (4, 0), the point (1, 0)
    // sees the same direction twice, while (5, 0) sees the next waypoint behind it.
    return point == from ||
           (index + 1 < wayPoints_.size() &&
            (point - from).Normalized() == (CellToWorld(wayPoints_[index + 1].pt) - point).Normalized());
}

void Patrol::ReportTouch(const Engine::Collider& other) {
    // Stay contacts come here too, so a touch that begins during a pause is reported once the
    // patrol resumes, if it still lasts.
    if (!touchReported_ && !paused_ && other.Owner().GetComponent<FreeWalking>()) {
        touchReported_ = true;
        Lua::LuaManager::OnCollision(std::to_string(colliderID_));
    }
}

} // namespace Quarlow::G7::Scene
