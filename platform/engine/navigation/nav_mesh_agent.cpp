/*
 * Walks agents along paths planned over the navigation mesh. A step takes in outside changes
 * through CatchUp, chooses a pace, moves position_ along the corners and shows the result on the
 * transform. nextCorner_ and isOnLink_ say where on path_ the agent is, so whatever replaces or
 * cuts the path must keep them in step. Queries call CatchUp before they read the position or the
 * path, since that may plan anew.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "base/immortal.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {
namespace {

Roster<NavMeshAgent>& RunningAgents() {
    return Immortal<Roster<NavMeshAgent>>();
}

/// Also for NaN.
float AtLeastZero(float value) {
    return std::fmax(value, 0.0F);
}

} // namespace

Description<NavMeshAgent> NavMeshAgent::Describe() {
    return Declare<NavMeshAgent, Component>("Engine.NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("updateUpAxis", &NavMeshAgent::updateUpAxis)
        .OnePerObject();
}

void NavMeshAgent::SteerAll() {
    RunningAgents().ForEach([](NavMeshAgent& agent) { agent.Steer(Time::DeltaTime()); });
}

void NavMeshAgent::OnEnable() {
    RunningAgents().Add(this);
}

void NavMeshAgent::OnDisable() {
    RunningAgents().Remove(this);
}

bool NavMeshAgent::Warp(Vector3 point) {
    if (!IsFinite(point)) {
        return false;
    }
    const Vector3 feet = updatePosition ? point - Vector3::Up() * baseOffset : point;
    const std::optional<Vector3> onMesh = Navigation::SamplePosition(feet);
    position_ = onMesh.value_or(feet);
    meshRevision_ = Navigation::Revision();
    isOnLink_ = false;
    target_.reset();
    DropPath();
    GetTransform().SetPosition(updatePosition ? position_ + Vector3::Up() * baseOffset : point);
    // CatchUp compares exactly, so the position is read back; a rounding difference would look
    // like a move by somebody else.
    shown_ = GetTransform().Position();
    return onMesh.has_value();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    target_.reset(); // Spares catching up a plan for the last one.
    CatchUp();
    target_ = target;
    // A failed plan leaves target_ set, so a later change of the mesh or move of the object plans
    // again.
    return Plan();
}

Vector3 NavMeshAgent::Destination() {
    CatchUp();
    // Read back rather than computed, since callers expect not even a rounding error after arriving.
    return HasPath() ? path_.corners.back() + Vector3::Up() * baseOffset : GetTransform().Position();
}

float NavMeshAgent::RemainingDistance() {
    CatchUp();
    return PathLeft();
}

void NavMeshAgent::ResetPath() {
    target_.reset();
    DropPath();
}

void NavMeshAgent::SetStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) {
        velocity_ = {};
    }
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
    CatchUp();
    return PathFromHere(target, path);
}

std::optional<NavMeshHit> NavMeshAgent::MoveStraight(Vector3 target) {
    CatchUp();
    return Navigation::MoveStraight(position_, target);
}

std::optional<NavMeshHit> NavMeshAgent::FindClosestEdge() {
    CatchUp();
    return Navigation::FindClosestEdge(position_);
}

void NavMeshAgent::CatchUp() {
    const Vector3 seen = GetTransform().Position();
    const bool moved = !shown_ || (updatePosition && seen != *shown_);
    if (moved) {
        position_ = seen - Vector3::Up() * baseOffset;
        shown_ = seen;
        isOnLink_ = false;
    }
    const std::uint64_t revision = Navigation::Revision();
    // The exchange stands first so that it runs even after a move; if skipped, the old revision
    // would cause a second plan at the next call.
    if (std::exchange(meshRevision_, revision) != revision || moved) {
        if (target_) {
            Plan();
        } else if (HasPath()) {
            DropPath();
        }
    }
}

/// There is no mesh under a link, so an agent on one plans from its exit.
bool NavMeshAgent::PathFromHere(Vector3 target, NavMeshPath& path) const {
    if (!Navigation::CalculatePath(isOnLink_ ? path_.corners[nextCorner_] : position_, target, path)) {
        return false;
    }
    if (isOnLink_) {
        // The plan starts at the exit, so the present position goes in front and the exit becomes
        // corner 1. Its index enters as 0 and is raised with the others: {3} becomes {0, 3}, then
        // {1, 4}.
        path.corners.insert(path.corners.begin(), position_);
        path.linkExits.insert(path.linkExits.begin(), 0);
        for (std::size_t& exit : path.linkExits) {
            ++exit;
        }
    }
    return true;
}

bool NavMeshAgent::Plan() {
    // A local path, because planning clears its output first and DropPath still needs the old
    // corners on a link.
    NavMeshPath planned;
    if (!PathFromHere(*target_, planned)) {
        DropPath();
        return false;
    }
    path_ = std::move(planned);
    position_ = path_.corners.front();
    // Corner 0 is where the agent stands. A path of one corner thus has none left, and the next
    // walking step lands.
    nextCorner_ = 1;
    return true;
}

// On a link the corners up to its exit stay, so that the crossing can end: with nextCorner_ at 2,
// three of them.
void NavMeshAgent::DropPath() {
    if (isOnLink_) {
        path_.corners.resize(nextCorner_ + 1);
    } else {
        path_.Clear();
        velocity_ = {};
    }
}

float NavMeshAgent::PathLeft() const {
    float length = 0;
    Vector3 from = position_;
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        length += Distance(std::exchange(from, path_.corners[i]), path_.corners[i]);
    }
    return length;
}

void NavMeshAgent::Steer(float seconds) {
    if (HasPath() || target_) {
        CatchUp();
    }
    if (!HasPath() || isStopped_) {
        velocity_ = {};
        return;
    }
    const float left = PathLeft();
    const float toHalt = AtLeastZero(left - AtLeastZero(stoppingDistance));
    float pace = MoveTowards(velocity_.Magnitude(), AtLeastZero(speed), AtLeastZero(acceleration * seconds));
    if (autoBraking) {
        // The highest speed from which the agent can still brake within toHalt: at acceleration 8
        // and 0.25 units, 2 units per second.
        pace = std::fmin(pace, std::sqrt(2 * AtLeastZero(acceleration) * toHalt));
    }
    const float stride = std::fmin(pace * seconds, toHalt);
    const Vector3 direction = Advance(stride);
    velocity_ = stride < toHalt ? direction * pace : Vector3::Zero();
    Face(direction);

    // With 2 units left and a stoppingDistance of 0.5, stride is at most 1.5, so the agent halts
    // without landing and keeps its path.
    if (stride >= left || nextCorner_ == path_.corners.size()) {
        Land();
    } else {
        const std::optional<Vector3> ground =
            isOnLink_ ? std::nullopt : Navigation::SamplePosition(position_);
        // Only the height comes from the mesh; position_ itself stays on the leg.
        Show({position_.x, ground.value_or(position_).y, position_.z});
    }
}

// Spends the distance leg by leg: 3 units over legs of 2 and 5 pass the first corner and end 1
// unit into the second leg.
Vector3 NavMeshAgent::Advance(float distance) {
    Vector3 direction;
    while (distance > 0 && nextCorner_ < path_.corners.size()) {
        const Vector3 corner = path_.corners[nextCorner_];
        const float leg = Distance(position_, corner);
        direction = (corner - position_).Normalized();
        if (distance < leg) {
            position_ = MoveTowards(position_, corner, distance);
            // The search relies on linkExits being in ascending order.
            isOnLink_ = std::ranges::binary_search(path_.linkExits, nextCorner_);
            break;
        }
        distance -= leg;
        position_ = corner;
        isOnLink_ = false;
        ++nextCorner_;
    }
    return direction;
}

// The last corner is read before ResetPath clears it, and isOnLink_ is cleared first so that the
// whole path goes.
void NavMeshAgent::Land() {
    position_ = path_.corners.back();
    isOnLink_ = false;
    ResetPath();
    Show(position_);
}

void NavMeshAgent::Show(Vector3 groundPoint) {
    if (updatePosition) {
        GetTransform().SetPosition(groundPoint + Vector3::Up() * baseOffset);
        shown_ = GetTransform().Position();
    }
}

void NavMeshAgent::Face(Vector3 direction) {
    if ((!updateRotation && !updateUpAxis) || Vector2{direction.x, direction.z} == Vector2::Zero()) {
        return;
    }
    Vector3 angles = GetTransform().EulerAngles();
    if (updateRotation) {
        // The angle runs from the z axis towards x, hence x first: a direction of (1, 0, 0) gives
        // 90 degrees.
        angles.y = std::atan2(direction.x, direction.z) * kRadToDeg;
    }
    GetTransform().SetEulerAngles(updateUpAxis ? Vector3{0, angles.y, 0} : angles);
}

} // namespace Engine
