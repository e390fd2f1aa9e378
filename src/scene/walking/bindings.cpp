/*
 * Publishes the walking functions to scripts as statics of one registered class. Each entry pairs
 * a C++ function, fixed at compile time as a template argument, with the string by which scripts
 * find it. Nothing is called here; the registration only makes the functions available, so it has
 * to run before a script uses them.
 */
#include "engine/scene/scene_object.h"
#include "lua/registry.h"
#include "scene/walking/nav_mesh_static_functions.h"
#include "scene/walking/registration.h"

namespace Quarlow {

void BindWalking(Scripting::Registry& registry) {
    using Functions = Lua::NavMeshStaticFunctions;
    using Scripting::Select;
    // The strings are the scripts' side of the contract: renaming a C++ function leaves scripts
    // alone as long as its string stays. `SetActorOrientation` is entered twice under one name,
    // and `Select` names the signature each time, because the bare address of an overloaded
    // function would be ambiguous.
    registry.Class("Quarlow.Lua.NavMeshStaticFunctions")
        .Static<&Functions::AddBlockingPoint>("AddBlockingPoint")
        .Static<&Functions::RemoveBlockingPoint>("RemoveBlockingPoint")
        .Static<&Functions::AddNavMeshLink>("AddNavMeshLink")
        .Static<&Functions::RemoveNavMeshLink>("RemoveNavMeshLink")
        .Static<&Functions::StopWalking>("StopWalking")
        .Static<&Functions::MoveTo>("MoveTo")
        .Static<&Functions::MoveToWorldPos>("MoveToWorldPos")
        .Static<&Functions::MoveToScreenPos>("MoveToScreenPos")
        .Static<&Functions::MoveTowards>("MoveTowards")
        .Static<&Functions::FlyTo>("FlyTo")
        .Static<&Functions::FlyToWorldPos>("FlyToWorldPos")
        .Static<&Functions::IsReachable>("IsReachable")
        .Static<&Functions::GetSpeed>("GetSpeed")
        .Static<&Functions::SetSpeed>("SetSpeed")
        .Static<&Functions::IsStopped>("IsStopped")
        .Static<&Functions::HasReachedDestination>("HasReachedDestination")
        .Static<&Functions::HasAgent>("HasAgent")
        .Static<Select<void(Ref<SceneObject>, float, float)>(&Functions::SetActorOrientation)>(
            "SetActorOrientation")
        .Static<Select<void(Ref<SceneObject>, std::int16_t)>(&Functions::SetActorOrientation)>(
            "SetActorOrientation")
        .Static<&Functions::GetDestination>("GetDestination")
        .Static<&Functions::GetActorDirection>("GetActorDirection")
        .Static<&Functions::LoadGroundFile>("LoadGroundFile")
        .Static<&Functions::GetGroundMaterial>("GetGroundMaterial")
        .Static<&Functions::ReleaseGroundFile>("ReleaseGroundFile")
        .Static<&Functions::SetRunning>("SetRunning")
        .Static<&Functions::AddNavAgent>("AddNavAgent");
}

} // namespace Quarlow
