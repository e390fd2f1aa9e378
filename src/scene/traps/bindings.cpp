/*
 * Registers the trap, patrol, chase and catapult functions that scripts can call. The orders for
 * objects, patrols and chases are static entries of one helper class, where a patrol or chase is
 * passed as the first argument. The chase delegates and the catapult viewer get classes of their
 * own. The strings are the names that scripts use, so renaming a C++ function leaves scripts alone
 * as long as its string stays.
 */
#include "scene/traps/catapult_viewer.h"
#include "scene/traps/chase.h"
#include "scene/traps/chase_delegates.h"
#include "scene/traps/patrol.h"
#include "scene/traps/registration.h"
#include "scene/traps/trap_helper.h"
#include "script/common/target.h"

namespace Quarlow {
namespace {

using G7::Scene::CatapultViewer;
using Scripting::Registry;
using Scripting::Select;
using Helper = Scripting::ClassBuilder<void>;
using Guard = Lua::Target<G7::Scene::Patrol>;
using Chaser = Lua::StrictTarget<G7::Scene::Chase>;

void BindObjectOrders(Helper& helper) {
    using Name = const std::string&;
    using AtPoint = Ref<SceneObject>(Name, Name, float, float, float, Ref<SceneObject>);
    using AtParent = Ref<SceneObject>(Name, Name, Ref<SceneObject>);
    // `CreateObject` is overloaded, so its bare address would be ambiguous. `Select` picks each
    // overload by its exact signature, which means that a changed parameter in `TrapHelper` must
    // be changed in the aliases too. Both go under one script name: one takes three floats between
    // the names and the parent, the other does not.
    helper.Static<&TrapHelper::GetObjectsByType>("GetObjectsByType")
        .Static<&TrapHelper::GetObjectsWithInfo>("GetObjectsWithInfo")
        .Static<&TrapHelper::GetObjectsWithID>("GetObjectsWithID")
        .Static<&TrapHelper::CreateNPC>("CreateNPC")
        .Static<Select<AtPoint>(&TrapHelper::CreateObject)>("CreateObject")
        .Static<Select<AtParent>(&TrapHelper::CreateObject)>("CreateObject");
}

void BindPatrolOrders(Helper& helper) {
    // Members of a patrol are wrapped in lambdas that take the patrol first, because the helper
    // has static entries only. Starting, stopping, pausing and resuming pass the patrol's own
    // result on to the script; adding or clearing points returns nothing.
    helper.Static<&TrapHelper::AddPatrol>("AddPatrol")
        .Static("AddPatrolPoint",
                [](Guard guard, int x, int y, float speed, float wait) {
                    guard->AddWaypoint({{x, y}, speed, wait});
                })
        .Static<&TrapHelper::AddPatrolPoints>("AddPatrolPoints")
        .Static("StartPatrol", [](Guard guard) { return guard->StartPatrol(); })
        .Static("StopPatrol", [](Guard guard) { return guard->StopPatrol(); })
        .Static("PausePatrol", [](Guard guard) { return guard->PausePatrol(); })
        .Static("ResumePatrol", [](Guard guard) { return guard->ResumePatrol(); })
        .Static("ClearPatrolPoints", [](Guard guard) { guard->ClearWaypoints(); })
        .Static("CurrentPatrolWaypoint",
                [](Guard guard) {
                    // The waypoint is unpacked and leaves as a plain pair, x before y.
                    const auto [x, y] = guard->CurrentWaypoint();
                    return std::pair(x, y);
                })
        .Static<&TrapHelper::CurrentPatrolPositions>("CurrentPatrolPositions")
        .Static<&TrapHelper::Warp>("Warp")
        .Static<&TrapHelper::MultiWarp>("MultiWarp");
}

void BindChaseOrders(Helper& helper) {
    using G7::Scene::Chase;
    // Setting the target returns the chase's result, while starting and stopping return nothing.
    // The three floats of `StopChase` become one vector. Pausing, resuming and reading the state
    // go through the target's `Call` and `Read` instead of its arrow. The state reaches scripts as
    // a bare integer, so renumbering its values changes what scripts see.
    helper.Static<&TrapHelper::AddChase>("AddChase")
        .Static("SetChaseTarget",
                [](Chaser chaser, Ref<SceneObject> target) { return chaser->SetTarget(target); })
        .Static("StartChase", [](Chaser chaser, float speed) { chaser->StartChase(speed); })
        .Static("StopChase",
                [](Chaser chaser, float speed, float x, float y, float z, bool ignoreTrigger) {
                    chaser->StopChase(speed, {x, y, z}, ignoreTrigger);
                })
        .Static("PauseChase", [](Chaser chaser) { chaser.Call(&Chase::PauseChase); })
        .Static("ResumeChase", [](Chaser chaser, bool recheck) { chaser.Call(&Chase::ResumeChase, recheck); })
        .Static("GetChaseState", [](Chaser chaser) { return static_cast<int>(chaser.Read(&Chase::State)); });
}

// The member pointer is a template argument, so each delegate gets a getter function of its own
// that can be registered without captured state. The setter below works the same way.
template <auto Slot>
LuaFunction GetDelegate() {
    return ChaseDelegates::Get().*Slot;
}

template <auto Slot>
void SetDelegate(LuaFunction function) {
    // Replaces the function held so far; there is one per slot, shared by all chases that use
    // these delegates.
    ChaseDelegates::Get().*Slot = std::move(function);
}

void BindChaseDelegates(Registry& registry) {
    registry.Class("Quarlow.ChaseDelegates")
        .Static<&SetDelegate<&ChaseDelegates::OnEnterDelegate>>("SetEnterDelegate")
        .Static<&SetDelegate<&ChaseDelegates::OnLeaveAreaDelegate>>("SetLeaveAreaDelegate")
        .Static<&SetDelegate<&ChaseDelegates::OnLeaveRadiusDelegate>>("SetLeaveRadiusDelegate")
        .StaticProperty<&GetDelegate<&ChaseDelegates::OnEnterDelegate>>("OnEnterDelegate")
        .StaticProperty<&GetDelegate<&ChaseDelegates::OnLeaveAreaDelegate>>("OnLeaveAreaDelegate")
        .StaticProperty<&GetDelegate<&ChaseDelegates::OnLeaveRadiusDelegate>>("OnLeaveRadiusDelegate");
}

void BindCatapult(Registry& registry) {
    // These entries act on an instance. The five fields are those that the viewer also declares in
    // `Describe`. A script should set `dotInterval` and `basePoint` before it calls
    // `SetParameter`, which reads both as it draws the guide.
    registry.Class<CatapultViewer>("Quarlow.G7.Scene.CatapultViewer")
        .Method<&CatapultViewer::SetParameter>("SetParameter")
        .Method<&CatapultViewer::SetShellInfo>("SetShellInfo")
        .Method<&CatapultViewer::SetGuideDotInfo>("SetGuideDotInfo")
        .Method<&CatapultViewer::SetGuideTargetInfo>("SetGuideTargetInfo")
        .Method<&CatapultViewer::Fire>("Fire")
        .Field<&CatapultViewer::bulletTemplate>("bulletTemplate")
        .Field<&CatapultViewer::dotTemplate>("dotTemplate")
        .Field<&CatapultViewer::targetTemplate>("targetTemplate")
        .Field<&CatapultViewer::dotInterval>("dotInterval")
        .Field<&CatapultViewer::basePoint>("basePoint");
}

} // namespace

void BindTraps(Registry& registry) {
    // One builder goes by reference through the three groups, so that their entries end up in the
    // same class.
    Helper helper = registry.Class("Quarlow.TrapHelper");
    BindObjectOrders(helper);
    BindPatrolOrders(helper);
    BindChaseOrders(helper);
    BindChaseDelegates(registry);
    BindCatapult(registry);
}

} // namespace Quarlow
