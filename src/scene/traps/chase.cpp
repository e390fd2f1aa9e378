/*
 * Drives a guard through states that advance on fixed steps and change with the scripts' orders.
 * Contacts with its trigger volumes, or a target that cannot be reached, call the functions in
 * `ChaseDelegates` with the guard's id. The scripts answer with orders such as StartChase, which
 * set the state and the agent, and OnFixedStep then carries out what the state asks. AddChase has
 * to come first, since it finds the agent and builds the volumes that the rest relies on.
 */
#include "scene/traps/chase.h"

#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/traps/chase_delegates.h"
#include "scene/traps/guard_body.h"
#include "scene/traps/patrol.h"
#include "scene/walking/dungeon_move.h"

namespace Quarlow::G7::Scene {
namespace {

constexpr float kArrivalDistance = 0.1F;
constexpr float kAreaHeight = 1;

} // namespace

using Engine::Collider;
using enum Chase::RunningState;

Description<Chase> Chase::Describe() {
    return Engine::Declare<Chase, Component>("Quarlow.G7.Scene.Chase");
}

void Chase::AddChase(int id, float startRadius, float chaseRange, Vector4 chaseArea,
                     ObserveDirection direction) {
    id_ = id;
    direction_ = direction;
    startRadius_ = startRadius;
    chaseRange_ = chaseRange;
    // The agent is looked up here and not on waking, so no order may come before this call.
    agent_ = Owner().GetComponent<Engine::NavMeshAgent>();
    AddSphere("start", startRadius, Volume::Start);
    AddSphere("chase", chaseRange, Volume::Range);
    AddArea(chaseArea);
}

Ref<SceneObject> Chase::SetTarget(Ref<SceneObject> target) {
    const Ref<SceneObject> previous = std::exchange(target_, target);
    // The exchange is already done, so OffsetToTarget measures to the new target. A first target
    // is not reported here; that is left to its contacts with the start sphere.
    if (previous && target && target != previous && OffsetToTarget().Magnitude() <= startRadius_) {
        Report(ChaseDelegates::Get().OnEnterDelegate);
    }
    return previous;
}

void Chase::StartChase(float speed) {
    agent_->speed = speed;
    state_ = Chasing;
    // StopPatrol also stops the agent, which StepChase releases again on the next fixed step.
    if (const Ref<Patrol> patrol = Owner().GetComponent<Patrol>()) {
        patrol->StopPatrol();
    }
}

void Chase::StopChase(float returnSpeed, Vector3 returnPos, bool ignoreTrigger) {
    agent_->speed = returnSpeed;
    agent_->SetDestination(returnPos);
    agent_->SetStopped(false);
    // OnEnter reports nothing in ReturningIgnoreTrigger, so the target cannot draw the guard off
    // until it is back in Standby.
    state_ = ignoreTrigger ? ReturningIgnoreTrigger : Returning;
}

void Chase::PauseChase() {
    // With its own position as the goal, StepPause soon finds the remaining distance short enough
    // and settles the guard there.
    agent_->SetDestination(GetTransform().Position());
    state_ = Paused;
}

void Chase::ResumeChase(bool recheck) {
    if (recheck) {
        const ChaseDelegates& delegates = ChaseDelegates::Get();
        Report(InChaseRange() ? delegates.OnEnterDelegate : delegates.OnLeaveAreaDelegate);
    } else {
        state_ = Chasing;
    }
}

void Chase::OnFixedStep() {
    switch (state_) {
    case Standby:
        return;
    case Chasing:
        return StepChase();
    case Paused:
        return StepPause();
    case Returning:
    case ReturningIgnoreTrigger:
        return StepReturn();
    }
}

void Chase::OnDestroy() {
    // The spheres are children of the guard, but the area is a root object and has to be destroyed
    // by hand.
    Engine::Destroy(area_);
}

void Chase::OnEnter(Volume volume, const Collider& other) {
    const bool watching = state_ == Standby || state_ == Returning;
    // The owner is compared before IsInDirection runs, since that dereferences `target_`. An unset
    // delegate fails the test too, so an unheard sighting is not marked as reported and OnStay can
    // try again.
    if (watching && volume == Volume::Start && other.OwnerRef() == target_ && IsInDirection() &&
        IsInArea(other) && ChaseDelegates::Get().OnEnterDelegate) {
        sightReported_ = true;
        Report(ChaseDelegates::Get().OnEnterDelegate);
    }
}

void Chase::OnStay(Volume volume, const Collider& other) {
    // Catches a target that entered on an unwatched side or during a chase, and qualifies later
    // without having left the sphere.
    if (!sightReported_) {
        OnEnter(volume, other);
    }
}

void Chase::OnExit(Volume volume, const Collider& other) {
    if (other.OwnerRef() != target_) {
        return;
    }
    // Leaving the start sphere allows a new report whatever the state; leaving the other volumes
    // matters only to a running chase.
    if (volume == Volume::Start) {
        sightReported_ = false;
    } else if (state_ == Chasing) {
        const ChaseDelegates& delegates = ChaseDelegates::Get();
        Report(volume == Volume::Range ? delegates.OnLeaveRadiusDelegate : delegates.OnLeaveAreaDelegate);
    }
}

void Chase::AddSphere(std::string name, float radius, Volume volume) {
    SceneObject& sphere = SceneObject::Create(std::move(name));
    // It keeps its world scale, so the radius is in world units.
    sphere.SetParent(Owner());
    sphere.GetTransform().SetLocalPosition(Vector3::Zero());
    AddTriggerSphere(sphere, radius);
    sphere.AddComponent<ChaseCollider>().Init(this, volume);
}

void Chase::AddArea(Vector4 area) {
    // An area of (10, 20, 6, 4) is centred on x 10 and z 20 and covers x from 7 to 13 and z from
    // 18 to 22.
    area_ = SceneObject::Create("area");
    area_->GetTransform().SetPosition({area.x, 0, area.y});
    auto& box = area_->AddComponent<Engine::BoxCollider>();
    box.SetSize({area.z, kAreaHeight, area.w});
    box.SetIsTrigger(true);
    area_->AddComponent<ChaseCollider>().Init(this, Volume::Area);
}

void Chase::StepChase() {
    agent_->SetStopped(false);
    if (target_) {
        // The agent's destination is where its path ends, so that needs no search of its own.
        const Vector3 goal = target_->GetTransform().Position();
        if (agent_->SetDestination(goal) && IsSameSpot(agent_->Destination(), goal)) {
            FaceAlong(Owner(), agent_->Velocity());
            return;
        }
    }
    // The state changes before the report, so an order given from inside the script's function is
    // not overwritten.
    state_ = Standby;
    FaceAlong(Owner(), Vector3::Zero());
    Report(ChaseDelegates::Get().OnLeaveAreaDelegate);
}

void Chase::StepPause() {
    if (!agent_->IsStopped() && agent_->RemainingDistance() >= agent_->speed * Time::kFixedDeltaTime) {
        FaceAlong(Owner(), agent_->Velocity());
    } else {
        Settle();
    }
}

void Chase::StepReturn() {
    // One step's travel, but at most 0.1: with steps of 0.02 seconds, a speed of 2 gives 0.04, and
    // a speed of 10 would give 0.2 and is capped.
    const float reach = std::min(agent_->speed * Time::kFixedDeltaTime, kArrivalDistance);
    if (Distance(GetTransform().Position(), agent_->Destination()) > reach) {
        FaceAlong(Owner(), agent_->Velocity());
        return;
    }
    Settle();
    state_ = Standby;
    if (const Ref<Patrol> patrol = Owner().GetComponent<Patrol>()) {
        // StartChase made the patrol forget its current waypoint, so after a chase it heads for
        // the first one.
        patrol->StartPatrol();
    } else {
        FaceAlong(Owner(), Vector3::Zero());
    }
}

void Chase::Settle() {
    agent_->SetStopped(true);
    agent_->Warp(agent_->Destination());
}

Vector3 Chase::OffsetToTarget() const {
    return target_->GetTransform().Position() - GetTransform().Position();
}

bool Chase::IsInDirection() const {
    // An offset of (3, 0, -1) passes for Right and Bottom but not for Top or Left. An offset of 0
    // on the tested axis fails.
    const Vector3 offset = OffsetToTarget();
    switch (direction_) {
    case ObserveDirection::Top:
        return offset.z > 0;
    case ObserveDirection::Right:
        return offset.x > 0;
    case ObserveDirection::Bottom:
        return offset.z < 0;
    case ObserveDirection::Left:
        return offset.x < 0;
    case ObserveDirection::Any:
        break;
    }
    return true;
}

bool Chase::IsInArea(const Collider& collider) const {
    // Overlapping bounds are enough; the centre of the collider may lie outside the area.
    return area_->GetComponent<Collider>()->WorldBounds().Intersects(collider.WorldBounds());
}

bool Chase::InChaseRange() const {
    return target_ && OffsetToTarget().Magnitude() < chaseRange_ &&
           IsInArea(*target_->GetComponent<Collider>());
}

void Chase::Report(const LuaFunction& function) const {
    if (function) {
        function(id_);
    }
}

} // namespace Quarlow::G7::Scene
