#include "scene/traps/trap_scene.h"

#include "app/cameras/global_cameras.h"
#include "app/lua/lua_manager.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "render/scene/camera_raycast.h"
#include "scene/maps/blocking_map_loader.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/free_walking.h"

namespace Quarlow::G7::Scene {
namespace {

void KeepInSight(const SceneObject& actor) {
    using namespace Render::OcclusionTransparent;
    const Ref<CameraRaycast> fader = GlobalCameras::GetCamera("Main")->Owner().GetComponent<CameraRaycast>();
    fader->AddTarget(*actor.GetComponentInChildren<Target>());
}

} // namespace

Description<TrapScene> TrapScene::Describe() {
    return Engine::Declare<TrapScene, Component>("Quarlow.G7.Scene.TrapScene")
        .Field("Actor", &TrapScene::actor_)
        .Field("blocking_map", &TrapScene::blockingMap_);
}

Routine TrapScene::Prepare() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};

    MapLoader::BlockingMapLoader loader(false);
    if (blockingMap_) {
        loader.Load(*blockingMap_);
    }
    Owner().GetComponent<CustomNavMeshBuilder>()->BuildStaticNavMesh(loader.CopyTo());
    actor_->GetComponent<FreeWalking>()->AddNavAgent(actor_->GetTransform().Position());
    Lua::LuaManager::OnNavMeshBuildFinish();
    if (actor_) {
        KeepInSight(*actor_);
    }
}

} // namespace Quarlow::G7::Scene
