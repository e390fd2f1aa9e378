/*
 * Collects particle systems and scrolling textures, then pauses or resumes them together.
 * `AddNeedPause` has to come first, as `Pause` and `Resume` act just on what is in the two lists.
 */
#include "timeline/story/tunnel_scene_time_controller.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::TunnelScene {

using Engine::ParticleSystem;

Description<TunnelSceneTimeController> TunnelSceneTimeController::Describe() {
    return Engine::Declare<TunnelSceneTimeController, Component>(
        "Quarlow.G7.TunnelScene.TunnelSceneTimeController");
}

Ref<TunnelSceneTimeController>
TunnelSceneTimeController::GetTunnelSceneTimeController(const Transform& transform) {
    // Looks on the transform's own object, and not on its parents or children.
    return transform.Owner().GetComponent<TunnelSceneTimeController>();
}

// Adds to what is already listed, so it can be called for several parents. Objects that appear
// below a parent later aren't picked up until it is called again.
void TunnelSceneTimeController::AddNeedPause(const Transform& parentTransform) {
    std::ranges::copy(UVAnimation::GetUVAnimationsInChildren(parentTransform),
                      std::back_inserter(uvAnimationList_));
    std::ranges::copy(parentTransform.Owner().GetComponentsInChildren<ParticleSystem>(),
                      std::back_inserter(particleSystemList_));
}

void TunnelSceneTimeController::Pause() {
    for (const Ref<ParticleSystem> particles : particleSystemList_) {
        // A reference becomes empty when its particle system is destroyed, but stays in the list.
        if (particles) {
            particles->Pause();
        }
    }
    UVAnimation::PauseAll(uvAnimationList_);
}

void TunnelSceneTimeController::Resume() {
    for (const Ref<ParticleSystem> particles : particleSystemList_) {
        if (particles) {
            particles->Play();
        }
    }
    UVAnimation::ResumeAll(uvAnimationList_);
}

} // namespace Quarlow::G7::TunnelScene
