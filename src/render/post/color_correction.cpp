/*
 * Turns settings in the user's units into the factors that a colour shader multiplies by. White
 * balance goes through a white point, which is compared with the neutral one in cone space.
 */
#include "render/post/color_correction.h"

#include "engine/scene/declaration.h"

namespace Quarlow {
namespace {

using Engine::Material;
using Engine::PropertyId;

/// The white point that the settings describe, as the response of the eye's three cones.
Vector3 WhitePointLms(float temperature, float tint) {
    const float warmth = temperature / 65;
    // The two directions differ in strength: a temperature of 65 lowers x by 0.05 to 0.26271, and
    // -65 raises it by 0.1 to 0.41271.
    const float x = 0.31271F - warmth * (warmth < 0 ? 0.1F : 0.05F);
    // Gives the y of daylight for this x, about 0.32902 at neutral. The tint then moves the point
    // off that curve.
    const float daylightY = 2.87F * x - 3 * x * x - 0.27509508F;
    const float y = daylightY + tint / 65 * 0.05F;
    const Vector3 xyz{x / y, 1, (1 - x - y) / y};
    return {Dot({0.7328F, 0.4296F, -0.1624F}, xyz), Dot({-0.7036F, 1.6975F, 0.0061F}, xyz),
            Dot({0.0030F, 0.0136F, 0.9834F}, xyz)};
}

} // namespace

Description<ColorCorrection> ColorCorrection::Describe() {
    return Engine::Declare<ColorCorrection, PostProcessingBase>("Quarlow.ColorCorrection")
        .Field("postExposure", &ColorCorrection::postExposure)
        .Field("contrast", &ColorCorrection::contrast)
        .Field("colorFilter", &ColorCorrection::colorFilter)
        .Field("saturation", &ColorCorrection::saturation);
}

void ColorCorrection::SetColorCorrection(Material& material, PropertyId data, float hueShift) const {
    static const PropertyId filter = "_ColorFilter";
    // An exposure of 1, contrast of 50, shift of 90 degrees and saturation of -100 give {2, 1.5,
    // 0.25, 0}.
    material.SetVector(
        data, {std::exp2(postExposure), contrast * 0.01F + 1, hueShift / 360, saturation * 0.01F + 1});
    material.SetColor(filter, colorFilter.Linear());
}

void ColorCorrection::SetWhiteBalance(Material& material, float temperature, float tint) {
    static const PropertyId data = "_WhiteBalanceData";
    // Equals `WhitePointLms(0, 0)` after rounding, so neutral settings give factors of about 1.
    constexpr Vector3 kNeutral{0.949237F, 1.03542F, 1.08728F};
    const Vector3 white = WhitePointLms(temperature, tint);
    material.SetVector(data, {kNeutral.x / white.x, kNeutral.y / white.y, kNeutral.z / white.z, 0});
}

} // namespace Quarlow
