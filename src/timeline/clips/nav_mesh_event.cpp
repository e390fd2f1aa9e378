/*
 * Maps the method names of navigation clips to operations on a walking actor. `MoveRelative` warps
 * the actor's agent in each frame until its time is up; the others make their calls once as the
 * clip starts. Texts are read by position, so the argument names in the table must stay in the
 * order that the functions read.
 */
#include "timeline/clips/nav_mesh_event.h"

#include "app/lua/lua_manager.h"
#include "engine/scene/declaration.h"
#include "scene/walking/free_walking.h"
#include "scene/walking/nav_mesh_static_functions.h"
#include "timeline/clips/relative_move.h"

namespace Quarlow::G7::TimeLine {
namespace {

using Lua::NavMeshStaticFunctions;
using Scene::FreeWalking;

/// Applies the arguments "speed" and "run", which start at that position. Neither can be switched off here.
FreeWalking& SetPace(const EventCall& call, std::size_t first) {
    // Both texts are read before the actor is touched, so one that does not parse raises with its
    // pace unchanged. "speed" is required, while a missing "run" counts as off.
    const float speed = call.arguments.Real(first);
    const bool run = call.arguments.Flag(first + 1);
    FreeWalking& walking = *call.target->GetComponent<FreeWalking>();
    if (run) {
        walking.ForceRun(true);
    }
    // A speed of 0 or less leaves the current one in place.
    if (speed > 0) {
        walking.SetSpeed(speed);
    }
    return walking;
}

void MoveTo(const EventCall& call) {
    // Read ahead of `SetPace`, so a bad cell raises before the pace changes.
    const Vector2Int cell = call.arguments.Cell(0);
    SetPace(call, 2).MoveTo(cell);
}

void MoveToWorldPos(const EventCall& call) {
    const Vector3 point = call.arguments.Point(0);
    SetPace(call, 3).MoveToWorldPos(point);
}

void FlyTo(const EventCall& call) {
    const auto [x, y] = call.arguments.Cell(0);
    NavMeshStaticFunctions::FlyTo(call.target, x, y);
}

void FlyToWorldPos(const EventCall& call) {
    const auto [x, y, z] = call.arguments.Point(0);
    NavMeshStaticFunctions::FlyToWorldPos(call.target, x, y, z);
}

void SetSpeed(const EventCall& call) {
    NavMeshStaticFunctions::SetSpeed(call.target, call.arguments.Real(0));
}

bool MoveRelative(const EventCall& call, Engine::FrameData frame) {
    const RelativeMove move(call, frame);
    call.target->GetComponent<FreeWalking>()->Agent()->Warp(move.nextPosition);
    // The scripts hear of each step, the last one included, without its height.
    Lua::LuaManager::OnCharacterMove(move.nextPosition.x, move.nextPosition.z);
    return move.done;
}

void TurnTo(const EventCall& call) {
    // A direction outside -32768 to 32767 raises before the actor is turned.
    NavMeshStaticFunctions::SetActorOrientation(call.target, call.arguments.ShortInteger(0));
}

void StopWalking(const EventCall& call) {
    NavMeshStaticFunctions::StopWalking(call.target);
}

} // namespace

Description<NavMeshEventClip> NavMeshEventClip::Describe() {
    return Engine::Declare<NavMeshEventClip, BaseEventClip>("Quarlow.G7.TimeLine.NavMeshEventClip");
}

const EventHandler& NavMeshEventClip::Handler() const {
    // `appendsStart` has to stay false here. With a start position appended, a "MoveTo" of three
    // texts would take its omitted "run" from the x coordinate.
    static const EventHandler kNavMeshEvent{{
        {"MoveTo", {{"x", "y", "speed", "run"}, &AtOnce<MoveTo>}},
        {"MoveToWorldPos", {{"x", "y", "z", "speed", "run"}, &AtOnce<MoveToWorldPos>}},
        {"FlyTo", {{"x", "y"}, &AtOnce<FlyTo>}},
        {"FlyToWorldPos", {{"x", "y", "z"}, &AtOnce<FlyToWorldPos>}},
        {"SetSpeed", {{"speed"}, &AtOnce<SetSpeed>}},
        {"MoveRelative", {{"deltax", "deltay", "speedx", "speedy"}, &EveryFrame<MoveRelative>}},
        {"TurnTo", {{"dir"}, &AtOnce<TurnTo>}},
        {"StopWalking", {{}, &AtOnce<StopWalking>}},
    }};
    return kNavMeshEvent;
}

Description<NavMeshEventTrack> NavMeshEventTrack::Describe() {
    return Engine::Declare<NavMeshEventTrack, TrackAsset>("Quarlow.G7.TimeLine.NavMeshEventTrack");
}

} // namespace Quarlow::G7::TimeLine
