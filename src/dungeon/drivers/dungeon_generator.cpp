/*
 * Makes a finished dungeon walkable by baking a navigation mesh and setting an agent on it, and
 * spreads the replacement of a dungeon over several frames. `Regenerate` takes the old dungeon
 * down and starts the countdown in `regenerateIn_`; `OnFrame` runs it down and builds the next
 * dungeon, which comes back through `OnAnnounced`.
 */
#include "dungeon/drivers/dungeon_generator.h"

#include "app/cameras/global_cameras.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/scene/camera_raycast.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/free_walking.h"

namespace Quarlow::G7::Scene {
namespace {

// Three frames count 3 down to 0, and the fourth finds 0 and builds.
constexpr int kRegenerationDelay = 3;

void ForgetFadedObstacles() {
    if (const Ref<Engine::Camera> camera = GlobalCameras::GetCamera("Main")) {
        if (const auto fader = camera->Owner().GetComponent<Render::OcclusionTransparent::CameraRaycast>()) {
            fader->Clear();
        }
    }
}

} // namespace

Description<DungeonGenerator> DungeonGenerator::Describe() {
    return Engine::Declare<DungeonGenerator, DungeonDriver>("Quarlow.G7.Scene.DungeonGenerator")
        .Field("TileRoot", &DungeonGenerator::tileRoot_)
        .Field("PropRoot", &DungeonGenerator::propRoot_)
        .Field("ObstacleRoot", &DungeonGenerator::obstacleRoot_);
}

void DungeonGenerator::OnFrame() {
    DungeonDriver::OnFrame();
    if (regenerateIn_ == 0) {
        generate_predefined();
        // Comes after the call, so that a generation that raises leaves the countdown at 0 and the
        // next frame calls it again.
        regenerateIn_.reset();
    } else if (regenerateIn_) {
        --*regenerateIn_;
    }
}

void DungeonGenerator::OnAnnounced(const Dungeon& dungeon) {
    CustomNavMeshBuilder& builder = *tileRoot_->GetComponent<CustomNavMeshBuilder>();
    builder.Clear();
    builder.BuildDynamicNavMesh(Layout().Rooms(), Rooms().Blocking(), dungeon.trees);
    // The agent needs a mesh to stand on, so it follows the bake.
    Actor().GetComponent<FreeWalking>()->AddNavAgent(dungeon.start);
}

void DungeonGenerator::Regenerate() {
    ForgetFadedObstacles();
    // A walk must not go on without the agent, nor into the next dungeon.
    if (const Ref<FreeWalking> walking = Actor().GetComponent<FreeWalking>();
        walking && walking->HasAgent()) {
        walking->StopWalking();
    }
    DestroyImmediate(Actor().GetComponent<Engine::NavMeshAgent>());
    for (const Ref<SceneObject> root : {tileRoot_, propRoot_, obstacleRoot_}) {
        DestroyChildren(*root);
    }
    tileRoot_->GetComponent<CustomNavMeshBuilder>()->Clear();
    // A further restart during the wait keeps the countdown that already runs.
    regenerateIn_ = regenerateIn_.value_or(kRegenerationDelay);
}

} // namespace Quarlow::G7::Scene
