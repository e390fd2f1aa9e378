/*
 * Copies a set of animatable fields into the time skill effect each frame. `Describe` publishes
 * the fields by name, and `OnFrame` writes them to the effect that the `PostProcessingConfig` on
 * the same object holds. A new field needs a line in both.
 */
#include "app/extras/check_time_skill_animation.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/post/post_processing_config.h"
#include "render/post/time_skill.h"

namespace Quarlow {

Description<CheckTimeSkillAnimation> CheckTimeSkillAnimation::Describe() {
    using Self = CheckTimeSkillAnimation;
    // The quoted names identify the fields to the engine, so they keep their spelling,
    // "useInverColor" included.
    return Engine::Declare<Self, Component>("Quarlow.CheckTimeSkillAnimation")
        .Field("useChromaticAberration", &Self::useChromaticAberration)
        .Field("chromaticAberrationIntensity", &Self::chromaticAberrationIntensity)
        .Field("useColorGrading", &Self::useColorGrading)
        .Field("contrast", &Self::contrast)
        .Field("colorFilter", &Self::colorFilter)
        .Field("saturation", &Self::saturation)
        .Field("temperature", &Self::temperature)
        .Field("whiteBalanceTint", &Self::whiteBalanceTint)
        .Field("useInverColor", &Self::useInverColor)
        .Field("invertedColorBrightness", &Self::invertedColorBrightness)
        .Field("invertedIntensity", &Self::invertedIntensity);
}

void CheckTimeSkillAnimation::OnFrame() {
    // Looked up anew each frame, so the configuration or its effect may appear or go at any time;
    // without either the frame does nothing.
    const Ref<PostProcessingConfig> config = Owner().GetComponent<PostProcessingConfig>();
    if (!config) {
        return;
    }
    const Ref<TimeSkill> effect = config->GetPostProcessing(PostProcessingType::TimeSkill).As<TimeSkill>();
    if (!effect) {
        return;
    }
    // All fields are written whether or not they changed, so a value set on the effect from
    // elsewhere lasts only until the next frame of this component.
    effect->useChromaticAberration = useChromaticAberration;
    effect->chromaticAberrationIntensity = chromaticAberrationIntensity;
    effect->useColorGrading = useColorGrading;
    effect->contrast = contrast;
    effect->colorFilter = colorFilter;
    effect->saturation = saturation;
    effect->temperature = temperature;
    effect->whiteBalanceTint = whiteBalanceTint;
    effect->useInverColor = useInverColor;
    effect->invertedColorBrightness = invertedColorBrightness;
    effect->invertedIntensity = invertedIntensity;
}

} // namespace Quarlow
