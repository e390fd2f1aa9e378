#pragma once

#include "base/math/color.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Lets an animation drive the `TimeSkill` effect of its camera, if there is one: every frame its fields are
/// copied to the effect's of the same names.
class CheckTimeSkillAnimation final : public Component {
public:
    static Description<CheckTimeSkillAnimation> Describe();

    bool useChromaticAberration = false;
    float chromaticAberrationIntensity = 0.5F;
    bool useColorGrading = false;
    float contrast = 0;
    Color colorFilter = Color::White();
    float saturation = 0;
    float temperature = 0;
    float whiteBalanceTint = 0;
    bool useInverColor = false;
    float invertedColorBrightness = 0.6F;
    float invertedIntensity = 1;

private:
    void OnFrame() override;
};

} // namespace Quarlow
