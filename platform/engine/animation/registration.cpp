/*
 * Connects animation to the engine: makes its types known, ties two JSON file endings to the
 * assets they hold, and has the frame loop advance animators in the `Animators` phase.
 */
#include "engine/animation/registration.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/content/asset_importer.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

void RegisterAnimationTypes() {
    RegisterType<AnimationClip, Animator, AnimatorController, StateMachineBehaviour>();
    AssetImporters::AddJson<AnimationClip>(".clip.json");
    AssetImporters::AddJson<AnimatorController>(".controller.json");
}

void AddAnimationSteps() {
    FrameLoop::AddStep(FramePhase::Animators, &Animator::AdvanceAll);
}

} // namespace Engine
