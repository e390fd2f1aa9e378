/*
 * Counts down a few frames after the component starts to run, then opens the scene for walking
 * once.
 */
#include "timeline/story/first_scene_top_down.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "scene/walking/free_walking.h"
#include "scene/walking/start_walking.h"

namespace Quarlow {

Description<FirstSceneTopDown> FirstSceneTopDown::Describe() {
    return Engine::Declare<FirstSceneTopDown, Component>("Quarlow.FirstSceneTopDown")
        .Field("Actor", &FirstSceneTopDown::actor_)
        .Field("blocking_map", &FirstSceneTopDown::blockingMap_);
}

void FirstSceneTopDown::OnFrame() {
    if (framesToWait_ == 0) {
        return;
    }
    // From 3 the count goes 2, 1, 0, so the third frame starts the walking; the check above then
    // keeps it at 0.
    if (--framesToWait_ == 0) {
        G7::Scene::StartWalking(Owner(), blockingMap_, *actor_->GetComponent<G7::Scene::FreeWalking>());
    }
}

} // namespace Quarlow
