/*
 * Turns an optional blocking map into a navigation mesh, then gives the actor its agent and
 * notifies the scripts.
 */
#include "scene/walking/start_walking.h"

#include "app/lua/lua_manager.h"
#include "engine/scene/transform.h"
#include "scene/maps/blocking_map_loader.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/nav_mesh_walking.h"

namespace Quarlow::G7::Scene {

void StartWalking(const SceneObject& builder, Ref<Engine::TextAsset> blockingMap, NavMeshWalking& actor) {
    MapLoader::BlockingMapLoader loader(/*shrinkToFit=*/false);
    if (blockingMap) {
        loader.Load(*blockingMap);
    }
    // The loader is copied out even when it loaded nothing, so a null map still leads to a build.
    builder.GetComponent<CustomNavMeshBuilder>()->BuildStaticNavMesh(loader.CopyTo());
    actor.AddNavAgent(actor.GetTransform().Position());
    Lua::LuaManager::OnNavMeshBuildFinish();
}

} // namespace Quarlow::G7::Scene
