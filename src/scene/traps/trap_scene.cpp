/*
 * Waits for two frame ends, then hands its owner, the blocking map and the actor's walking
 * component to `StartWalking`, and afterwards makes the actor a target of the main camera's
 * raycast.
 */
#include "scene/traps/trap_scene.h"

#include "app/cameras/global_cameras.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/scene/camera_raycast.h"
#include "scene/walking/free_walking.h"
#include "scene/walking/start_walking.h"

namespace Quarlow::G7::Scene {
namespace {

void KeepInSight(const SceneObject& actor) {
    using namespace Render::OcclusionTransparent;
    // The raycast component sits on the camera's own object, while the target is looked up among
    // the actor and its children.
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
    StartWalking(Owner(), blockingMap_, *actor_->GetComponent<FreeWalking>());
    if (actor_) {
        KeepInSight(*actor_);
    }
}

} // namespace Quarlow::G7::Scene
