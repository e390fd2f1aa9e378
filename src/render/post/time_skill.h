#pragma once

#include "render/post/color_correction.h"

namespace Quarlow {

/// The screen while the time skill lasts: aberration, grading and inversion, each behind a switch, on all but
/// the pixels that the camera's stencil buffer marks.
class TimeSkill final : public ColorCorrection {
public:
    static Description<TimeSkill> Describe();

    static constexpr std::string_view kChromaticAberrationKeyword = "USE_CHROMATIC_ABERRATION";
    static constexpr std::string_view kColorGradingKeyword = "USE_COLOR_GRADING";
    static constexpr std::string_view kInvertColorKeyword = "USE_INVERT_COLOR";

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Time Skill"; }
    void Init() override;

    /// Yields to the chain's own aberration, while that is enabled.
    bool useChromaticAberration = false;
    /// 0 to 1.
    float chromaticAberrationIntensity = 0.5F;

    /// Covers the inherited settings too.
    bool useColorGrading = false;
    /// Each -100 to 100.
    float temperature = 0;
    float whiteBalanceTint = 0;

    /// Scripts and saved content know it by this spelling.
    bool useInverColor = false;
    /// Each 0 to 1.
    float invertedColorBrightness = 0.6F;
    float invertedIntensity = 1;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

} // namespace Quarlow
