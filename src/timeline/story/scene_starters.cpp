/*
 * Prepares story scenes for walking, and reports the triggers an actor enters. One component waits
 * in a routine and the other counts frames, but both end in `StartWalking`, which takes the kind
 * of walking as its template argument.
 */
#include "timeline/story/scene_starters.h"

#include "app/cameras/int_id.h"
#include "app/lua/lua_manager.h"
#include "base/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/maps/blocking_map_loader.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/free_walking.h"
#include "scene/walking/landscape_walking.h"

namespace Quarlow {
namespace {

// The order matters: the agent is placed at the actor's position on a mesh that must exist by
// then, and the scripts are told last, when the actor can already walk.
template <class Walking>
void StartWalking(const SceneObject& builder, const Grid<bool>& blockingMap, Ref<SceneObject> actor) {
    builder.GetComponent<G7::Scene::CustomNavMeshBuilder>()->BuildStaticNavMesh(blockingMap);
    actor->GetComponent<Walking>()->AddNavAgent(actor->GetTransform().Position());
    Lua::LuaManager::OnNavMeshBuildFinish();
}

} // namespace

namespace G7::Scene::LandscapeScene {

Description<LandscapeSceneBehaviour> LandscapeSceneBehaviour::Describe() {
    return Engine::Declare<LandscapeSceneBehaviour, Component>(
               "Quarlow.G7.Scene.LandscapeScene.LandscapeSceneBehaviour")
        .Field("builder", &LandscapeSceneBehaviour::builder);
}

Routine LandscapeSceneBehaviour::BuildNavMesh() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // The empty grid means that no blocking map is used here.
    StartWalking<LandscapeWalking>(*builder, {}, OwnerRef());
}

void LandscapeSceneBehaviour::OnTriggerBegin(Engine::Collider& other) {
    const Ref<IntID> id = other.Owner().GetComponent<IntID>();
    // A trigger without an `IntID` doesn't use up the frame's report, so a later one in the same
    // frame still gets through.
    if (id && triggeredFrame_ != Time::FrameCount()) {
        triggeredFrame_ = Time::FrameCount();
        Lua::LuaManager::OnCollision(ToText(id->ID()));
    }
}

} // namespace G7::Scene::LandscapeScene

Description<FirstSceneTopDown> FirstSceneTopDown::Describe() {
    return Engine::Declare<FirstSceneTopDown, Component>("Quarlow.FirstSceneTopDown")
        .Field("Actor", &FirstSceneTopDown::actor_)
        .Field("blocking_map", &FirstSceneTopDown::blockingMap_);
}

void FirstSceneTopDown::OnFrame() {
    // The counter goes 3, 2, 1, 0 and the work is done on reaching 0, in the third frame. In later
    // frames the first test returns before the decrement, so it never goes below 0 and the mesh is
    // built once.
    if (framesToWait_ == 0 || --framesToWait_ > 0) {
        return;
    }
    G7::Scene::MapLoader::BlockingMapLoader loader(/*shrinkToFit=*/false);
    if (blockingMap_) {
        loader.Load(*blockingMap_);
    }
    StartWalking<G7::Scene::FreeWalking>(Owner(), loader.CopyTo(), actor_);
}

} // namespace Quarlow
