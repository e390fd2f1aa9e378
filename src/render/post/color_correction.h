#pragma once

#include "render/post/post_processing_base.h"

namespace Quarlow {

/// What the effects that correct colours have in common.
class ColorCorrection : public PostProcessingBase {
public:
    static Description<ColorCorrection> Describe();

    /// In stops.
    float postExposure = 0;
    /// -100 to 100.
    float contrast = 0;
    /// In gamma space.
    Color colorFilter = Color::White();
    /// -100 to 100.
    float saturation = 0;

protected:
    /// Gives the shader the settings above: the filter as "_ColorFilter", and the rest in `data` with a shift
    /// of hue in degrees.
    void SetColorCorrection(Engine::Material& material, Engine::PropertyId data, float hueShift) const;
    /// Sets "_WhiteBalanceData". Both values run from -100 to 100.
    static void SetWhiteBalance(Engine::Material& material, float temperature, float tint);
};

} // namespace Quarlow
