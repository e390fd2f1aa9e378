/*
 * Turns orders from scripts, taps and the stick into an actor's steps on the navigation mesh. An
 * order picks the click or the joystick mover through `Use`; `OnFrame` then steps that mover and
 * reports the new position whenever a step says that it moved. Agent and movers are set together
 * in `TakeAgent`, so walking needs an agent first, found on waking or added by `AddNavAgent`.
 * Subclasses supply the movers and the plane in which positions are read.
 */
#include "scene/walking/nav_mesh_walking.h"

#include "app/lua/lua_manager.h"
#include "core/log/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/transform.h"
#include "scene/walking/agent_profile.h"
#include "scene/walking/dungeon_move.h"
#include "scene/walking/facing.h"

namespace Quarlow::G7::Scene {
namespace {

/// World units per second.
constexpr float kRunningExtraSpeed = 0.5F;
// Lengthens the stick's vector while running: (0, 0.8) becomes (0, 1.2).
constexpr float kRunningStickFactor = 1.5F;

} // namespace

using Engine::NavMeshAgent;

Description<NavMeshWalking> NavMeshWalking::Describe() {
    return Engine::Declare<NavMeshWalking, Component>("Quarlow.G7.Scene.NavMeshWalking")
        .Field("Speed", &NavMeshWalking::speed_)
        .Field("StopDistance", &NavMeshWalking::stopDistance_);
}

void NavMeshWalking::OnWake() {
    if (const Ref<NavMeshAgent> agent = Owner().GetComponent<NavMeshAgent>()) {
        agent->updateRotation = false;
        TakeAgent(*agent);
    }
}

void NavMeshWalking::OnFrame() {
    // A script that hears of the step may replace the mover, or destroy the actor.
    const std::shared_ptr<DungeonMove> walker = walker_;
    // The local pointer shares ownership, so the mover outlives its own step even when a script
    // replaces it.
    if (agent_ && walker && walker->OnUpdate() && IsAlive()) {
        ReportMove(GetTransform().Position());
    }
}

void NavMeshWalking::AddNavAgent(Vector3 initialPos) {
    NavMeshAgent& agent = Owner().GetOrAddComponent<NavMeshAgent>();
    ApplyAgentProfile(agent, speed_);
    agent.updateUpAxis = false;
    // After the profile, so that what the subclass sets wins over it.
    AdjustAgent(agent);
    agent.Warp(initialPos);
    agent.SetStopped(true);
    TakeAgent(agent);
}

void NavMeshWalking::MoveToWorldPos(Vector3 target) {
    Use(movers_.click).MoveTo(target);
}

void NavMeshWalking::MoveToScreenPos(Vector2 screen) {
    DungeonMove& click = Use(movers_.click);
    const Vector3 target = TapTarget(screen);
    // The queries below start from the agent, so it is first put where the actor stands.
    agent_->Warp(GetTransform().Position());
    ApplySpeed();

    // Off the mesh a tap is only logged, and a reachable target is walked to. Otherwise the edge
    // decides: with a stop distance of 0.01, an actor 0.005 from it just turns, and one 0.3 away
    // walks to the point that `MoveStraight` yields, if there is one.
    const std::optional<Engine::NavMeshHit> edge = agent_->FindClosestEdge();
    if (!edge) {
        Engine::EngineLog::Error("out of navmesh");
    } else if (IsReachable(target)) {
        click.MoveTo(target);
    } else if (edge->distance <= stopDistance_) {
        TurnActor(Owner(), Signs(HeadingAtEdge(target - GetTransform().Position())) * kStandingPose);
    } else if (const std::optional<Engine::NavMeshHit> possible = agent_->MoveStraight(target)) {
        click.MoveTo(possible->position);
    }
}

void NavMeshWalking::MoveTowards(Vector2 stick, float offset) {
    const bool running = offset >= kRunOffset;
    SetRunning(running);
    // Must follow `SetRunning`, whose extra it adds: a speed of 2 becomes 2.5 for a runner.
    ApplySpeed();
    Use(movers_.joystick).MoveTowards(FromPlane(running ? stick * kRunningStickFactor : stick));
}

void NavMeshWalking::FlyToWorldPos(Vector3 point) {
    // The mover in use makes the flight; the joystick's stands in when there is none.
    Use(walker_ ? walker_ : movers_.joystick).FlyTo(point);
    ReportMove(point);
}

void NavMeshWalking::SetSpeed(float speed) {
    speed_ = speed;
    // Without an agent the value is still kept, and `AddNavAgent` hands it to the profile.
    if (agent_) {
        ApplySpeed();
    } else {
        Log::LogWarning(LogTag(), " SetSpeed! not have agent");
    }
}

void NavMeshWalking::StopWalking() {
    // Read before `Halt`, which lets go of the mover that knows the last velocity.
    if (walker_) {
        SetFacing(Owner(), Signs(ToXz(walker_->LastVelocity())) * kStandingPose);
    }
    Halt();
    ApplySpeed();
    ForceRun(false);
}

void NavMeshWalking::SetActorOrientation(Vector2 facing) {
    TurnActor(Owner(), facing);
}

void NavMeshWalking::SetRunning(bool running) {
    ForceRun(running);
    extraSpeed_ = running ? kRunningExtraSpeed : 0;
}

void NavMeshWalking::ForceRun(bool run) {
    SetRunningFlag(Owner(), run);
}

void NavMeshWalking::Halt() {
    // Both are needed: the flag is what `IsStopped` reads, and without a walker `OnFrame` steps
    // nothing.
    agent_->SetStopped(true);
    walker_.reset();
}

Ray NavMeshWalking::ScreenRay(Vector2 screen) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) {
        throw InvalidOperation("main camera not found");
    }
    return {camera->ScreenToWorldPoint(ToVector3(screen)), camera->ScreenPointToRay(screen).direction};
}

void NavMeshWalking::TakeAgent(NavMeshAgent& agent) {
    agent_ = agent;
    // Movers are built around one agent, so a new agent needs new ones, and the old walker must go
    // with the old.
    movers_ = MakeMovers();
    walker_.reset();
}

DungeonMove& NavMeshWalking::Use(const std::shared_ptr<DungeonMove>& mover) {
    if (!agent_) {
        throw NullReference("the actor has no navigation agent");
    }
    // Orders repeated to the same mover, such as a held stick, keep what it has under way.
    if (mover != walker_) {
        // What it had left to walk starts where the actor no longer is.
        mover->DropWalk();
        walker_ = mover;
    }
    return *mover;
}

void NavMeshWalking::ReportMove(Vector3 position) const {
    const Vector2 place = ToPlane(position);
    Lua::LuaManager::OnCharacterMove(place.x, place.y);
}

} // namespace Quarlow::G7::Scene
