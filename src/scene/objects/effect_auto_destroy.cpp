/*
 * Decides frame by frame whether an effect is over. OnWake clears animationEnd_ if an animator has
 * to report first, and OnFrame destroys the owner once that flag is set and no component in the
 * active tree is still playing.
 */
#include "scene/objects/effect_auto_destroy.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/media/sound_source.h"
#include "engine/scene/declaration.h"
#include "timeline/animation/event_trigger_helper.h"

namespace Quarlow {
namespace {

bool HasPlayedOut(Ref<Component> component) {
    if (const auto particles = component.As<Engine::ParticleSystem>()) {
        return particles->IsStopped();
    }
    if (const auto sound = component.As<Engine::SoundSource>()) {
        return sound->Status() == Engine::SoundStatus::PlayEnd ||
               sound->Status() == Engine::SoundStatus::Error;
    }
    // Other components never hold the effect back, so without animator, particles or sound the
    // object goes on its first frame.
    return true;
}

} // namespace

Description<EffectAutoDestroy> EffectAutoDestroy::Describe() {
    return Engine::Declare<EffectAutoDestroy, Component>("Quarlow.EffectAutoDestroy").OnePerObject();
}

void EffectAutoDestroy::OnWake() {
    if (!Owner().GetComponent<Engine::Animator>()) {
        return;
    }
    animationEnd_ = false;
    // The listener holds a Ref and tests it at each event, as it may outlast this component.
    const auto onAnimationEvent = [self = Ref(this)](float, int, const std::string& text, Ref<Object>,
                                                     const std::string&) {
        if (self && text == "destroy") {
            self->animationEnd_ = true;
        }
    };
    Animation::EventTriggerHelper::AddAllAnimationEventListener(Owner(), onAnimationEvent);
}

void EffectAutoDestroy::OnFrame() {
    bool ended = animationEnd_;
    Owner().VisitTree(
        [&ended](const SceneObject& part) {
            // Once false, the result stays false, and the short circuit skips the checks on the
            // remaining parts.
            ended = ended && std::ranges::all_of(part.Components(), HasPlayedOut);
        },
        Inactive::Skip);
    if (ended) {
        Engine::Destroy(Owner());
    }
}

} // namespace Quarlow
