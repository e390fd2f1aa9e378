/*
 * Turns the stick into short walks: each `MoveTowards` plans about one frame ahead, and the next
 * update carries the actor along and faces it the way it really moved. When the queue is empty,
 * the update puts the actor in its standing pose. The top-down mover also slides along walls, for
 * which it remembers the pushed direction.
 */
#include "scene/walking/joystick_move.h"

#include "base/format.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow::G7::Scene {
namespace {

/// The squared lengths of the stick above which the running pose shows.
constexpr float kLongTopDownStick = 1.5F;
constexpr float kLongSideViewStick = 1;

} // namespace

void JoystickMove::MoveTo(Vector3 target) {
    // Here the agent walks by itself, past the queue.
    agent_->SetStopped(false);
    agent_->SetDestination(target);
}

bool JoystickMove::OnUpdate() {
    if (segments_.empty()) {
        // `SetFacing` and not `TurnActor`, so the scripts are not called on every idle frame.
        SetFacing(Actor(), Signs(ToXz(lastVelocity_)) * kStandingPose);
        return false;
    }
    const Vector3 start = Position();
    const Vector3 end = WalkSegments().end;
    if (end != start) {
        const Vector2 heading = Heading(end - start);
        Place(end);
        // Stored before `TurnActor`, whose scripts may give new orders.
        lastVelocity_ = FromXz(heading);
        TurnActor(Actor(), Signs(heading) * animatorRatio_);
    }
    return true;
}

void DungeonJoystickMove::MoveTowards(Vector3 stick) {
    // A stick of (1, 0, 1) has a squared length of 2 and runs; (1, 0, 0) has 1 and walks.
    animatorRatio_ = stick.SqrMagnitude() > kLongTopDownStick ? kRunningPose : kWalkingPose;
    agent_->SetStopped(false);
    const Vector2 direction = ToXz(stick).Normalized();
    // Set before `BuildSegments`, which calls this class's `CalculatePath`, and that reads it.
    pushed_ = NormalizeDirection(direction);
    if (direction == Vector2::Zero()) {
        DropWalk();
        return;
    }
    BuildSegments(OneFrameTowards(FromXz(direction)));
    // A lone corner underfoot means there is no way to go, so the actor only turns to the push.
    if (segments_.size() == 1 && IsSameSpot(segments_.front(), Position())) {
        DropWalk();
        lastVelocity_ = FromXz(Signs(pushed_));
        SetFacing(Actor(), Signs(pushed_) * kWalkingPose);
    }
}

bool DungeonJoystickMove::OnUpdate() {
    if (segments_.empty()) {
        // Without a walk there is no push, so later path queries are not answered with a slide.
        pushed_ = {};
    }
    return JoystickMove::OnUpdate();
}

bool DungeonJoystickMove::CalculatePath(Vector3 target) {
    if (TargetReachable(target)) {
        return true;
    }
    if (pushed_ == Vector2::Zero()) {
        Engine::EngineLog::Log(Format("move towards unreachable direction ({0}, {1})", target.x, target.z));
        return path_.status != Engine::NavMeshPathStatus::Invalid;
    }
    // The path of the last attempt stays, and is the one to walk.
    const Vector3 here = Position();
    // From (2, 0, 3) towards (2.1, 0, 3.1), this tries (2.1, 0, 3) and then (2, 0, 3.1), each only
    // if the push has that component.
    return (pushed_.x != 0 && TargetReachable({target.x, here.y, here.z})) ||
           (pushed_.y != 0 && TargetReachable({here.x, here.y, target.z}));
}

Vector2 DungeonJoystickMove::Heading(Vector3 displacement) const {
    return NormalizeDirection(ToXz(displacement.Normalized()));
}

bool DungeonJoystickMove::TargetReachable(Vector3 target) {
    // A partial path ends elsewhere and is refused. The last corner is read only after a path was
    // found.
    return DungeonMove::CalculatePath(target) && IsSameSpot(path_.corners.back(), target);
}

void LandscapeJoystickMove::MoveTowards(Vector3 stick) {
    animatorRatio_ = stick.x * stick.x > kLongSideViewStick ? kRunningPose : kWalkingPose;
    agent_->SetStopped(false);
    // Only the stick's x counts, and the target keeps just x and y, the plane of the side view.
    BuildSegments(ToVector3(OneFrameTowards({stick.x, 0, 0}).Xy()));
    const Vector3 here = Position();
    if (segments_.size() == 1 && Approximately(segments_.front().x, here.x) &&
        Approximately(segments_.front().y, here.y)) {
        DropWalk();
        lastVelocity_ = FromXz(Heading(stick));
        SetFacing(Actor(), Heading(stick) * kStandingPose);
    }
}

void LandscapeJoystickMove::FlyTo(Vector3 point) {
    JoystickMove::FlyTo(point);
    // Keeps the agent from steering after the flight; the next `MoveTowards` or `MoveTo` releases
    // it.
    agent_->SetStopped(true);
}

} // namespace Quarlow::G7::Scene
