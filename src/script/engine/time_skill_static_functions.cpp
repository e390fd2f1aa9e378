/*
 * Lets scripts switch a camera's time skill post effect on and off and adjust its settings by
 * name. The functions find the PostProcessingConfig through the camera's owner and work on the
 * single effect type in kEffect. Property changes look the name up in two tables of member
 * pointers, one for bools and one for floats, and do nothing while the config yields no such
 * effect.
 */
#include "engine/graphics/camera.h"
#include "render/post/post_processing_config.h"
#include "render/post/time_skill.h"
#include "script/common/target.h"
#include "script/engine/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Camera;

constexpr PostProcessingType kEffect = PostProcessingType::TimeSkill;

// Names are compared exactly, so their spelling and uneven capitals are part of what scripts rely
// on.
constexpr std::pair<std::string_view, bool TimeSkill::*> kSwitches[] = {
    {"useInverColor", &TimeSkill::useInverColor},
    {"useColorGrading", &TimeSkill::useColorGrading},
    {"useChromaticAberration", &TimeSkill::useChromaticAberration},
};

constexpr std::pair<std::string_view, float TimeSkill::*> kValues[] = {
    {"InvertedColorBrightness", &TimeSkill::invertedColorBrightness},
    {"InvertedIntensity", &TimeSkill::invertedIntensity},
    {"contrast", &TimeSkill::contrast},
    {"saturation", &TimeSkill::saturation},
    {"temperature", &TimeSkill::temperature},
    {"whiteBalanceTint", &TimeSkill::whiteBalanceTint},
    {"chromaticAberrationIntensity", &TimeSkill::chromaticAberrationIntensity},
};

Target<PostProcessingConfig> ConfigOf(const Camera& camera) {
    return Target<PostProcessingConfig>(camera.OwnerRef());
}

void EnableTimeSkill(const Camera& camera) {
    // The effect is added only when enabling it reports false. A missing config ends the condition
    // before either call.
    if (const auto config = ConfigOf(camera); config && !config->EnablePostProcessing(kEffect)) {
        config->AddPostProcessing(kEffect);
    }
}

template <auto Action>
void Apply(const Camera& camera) {
    ConfigOf(camera).Call(Action, kEffect);
}

// Set replaces a float member and Add builds on its current value. Switches ignore the difference.
enum class Change { Set, Add };

/// A switch follows the sign of the amount, and stays for 0. Values are given in thousandths.
template <Change How, class Amount>
void ChangeProperty(const Camera& camera, std::string_view property, Amount amount) {
    const Target<PostProcessingConfig> config = ConfigOf(camera);
    const Ref<TimeSkill> effect = config ? config->GetPostProcessing(kEffect).As<TimeSkill>() : nullptr;
    if (!effect) {
        return;
    }
    for (const auto& [name, field] : kSwitches) {
        // Zero fails both comparisons, as does a float NaN, so the switch keeps its state.
        if (name == property && (amount > 0 || amount < 0)) {
            (*effect).*field = amount > 0;
        }
    }
    for (const auto& [name, field] : kValues) {
        if (name == property) {
            float& value = (*effect).*field;
            // Setting 1500 stores 1.5, and adding 250 to 0.5 gives 0.75. The cast precedes the
            // division so that an int amount keeps its fraction.
            value = (How == Change::Add ? value : 0) + static_cast<float>(amount) / 1000;
        }
    }
}

} // namespace

void BindTimeSkillFunctions(Scripting::Registry& registry) {
    // Set takes whole thousandths, while Add takes a float and so allows finer steps.
    registry.Class("Quarlow.Lua.TimeSkillStaticFunctions")
        .Static<&EnableTimeSkill>("EnableTimeSkill")
        .Static<&Apply<&PostProcessingConfig::DisablePostProcessing>>("DisableTimeSkill")
        .Static<&Apply<&PostProcessingConfig::RemovePostProcessing>>("RemoveTimeSkill")
        .Static<&ChangeProperty<Change::Set, int>>("SetTimeSkillPropertyValue")
        .Static<&ChangeProperty<Change::Add, float>>("AddTimeSkillPropertyValue");
}

} // namespace Quarlow::Lua
