/*
 * Runs the time skill's screen effect as one material pass. Setup happens once, when Init follows
 * the base class's own Init and gives the material its aberration spectrum. After that, Draw
 * pushes the current settings to the material before each pass, so a changed field takes effect at
 * the next draw. The three keywords decide which effects the shader applies, while the values are
 * written whether or not their effect is on.
 */
#include "render/post/time_skill.h"

#include "engine/scene/declaration.h"
#include "render/post/chromatic_aberration.h"
#include "render/post/post_processing_config.h"

namespace Quarlow {
namespace {

constexpr int kEffectPass = 1;

struct Properties {
    Engine::PropertyId aberration = "_ChromaticAberrationIntensity";
    Engine::PropertyId grading = "_ColorAdjustmentData";
    Engine::PropertyId inversion = "_InvertColorData";
};

} // namespace

Description<TimeSkill> TimeSkill::Describe() {
    return Engine::Declare<TimeSkill, ColorCorrection>("Quarlow.TimeSkill")
        .Field("useChromaticAberration", &TimeSkill::useChromaticAberration)
        .Field("chromaticAberrationIntensity", &TimeSkill::chromaticAberrationIntensity)
        .Field("useColorGrading", &TimeSkill::useColorGrading)
        .Field("temperature", &TimeSkill::temperature)
        .Field("whiteBalanceTint", &TimeSkill::whiteBalanceTint)
        .Field("useInverColor", &TimeSkill::useInverColor)
        .Field("invertedColorBrightness", &TimeSkill::invertedColorBrightness)
        .Alias("InvertedColorBrightness")
        .Field("invertedIntensity", &TimeSkill::invertedIntensity)
        .Alias("InvertedIntensity");
}

void TimeSkill::Init() {
    ColorCorrection::Init();
    if (GetMaterial()) {
        ChromaticAberration::SetSpectrum(*GetMaterial());
    }
}

void TimeSkill::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                     Engine::Material& material) {
    static const Properties ids;
    // When the chain's own aberration is enabled, the keyword goes off here, or the image would be
    // split twice.
    const bool chainHasAberration =
        Config().GetPostProcessingState(PostProcessingType::ChromaticAberration) ==
        PostProcessingState::Enable;
    material.SetKeyword(kChromaticAberrationKeyword, useChromaticAberration && !chainHasAberration);
    // The setting stays in its 0 to 1 range, and only the shader sees the scaled value.
    material.SetFloat(ids.aberration, chromaticAberrationIntensity * ChromaticAberration::kIntensityScale);

    material.SetKeyword(kColorGradingKeyword, useColorGrading);
    SetColorCorrection(material, ids.grading, 0);
    SetWhiteBalance(material, temperature, whiteBalanceTint);

    material.SetKeyword(kInvertColorKeyword, useInverColor);
    // The shader reads brightness from x and intensity from y, so the defaults arrive as (0.6, 1,
    // 0, 0).
    material.SetVector(ids.inversion, {invertedColorBrightness, invertedIntensity, 0, 0});

    DrawSparingStencil(source, destination, material, kEffectPass);
}

} // namespace Quarlow
