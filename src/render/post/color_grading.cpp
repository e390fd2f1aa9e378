/*
 * Sets the shared colour settings and a shift of hue, then draws through the base class with a
 * pass that depends on tone mapping.
 */
#include "render/post/color_grading.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<ColorGrading> ColorGrading::Describe() {
    return Engine::Declare<ColorGrading, ColorCorrection>("Quarlow.ColorGrading")
        .Field("hueShift", &ColorGrading::hueShift)
        .Field("useToneMapping", &ColorGrading::useToneMapping)
        .Field("mode", &ColorGrading::mode);
}

void ColorGrading::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                        Engine::Material& material) {
    static const Engine::PropertyId data = "_ColorGradingData";
    SetColorCorrection(material, data, hueShift);
    // The modes count from 0 and their passes from 1: `None` draws pass 1 and `ACES` pass 2.
    const int pass = static_cast<int>(useToneMapping ? mode : ToneMappingMode::None) + 1;
    DrawSparingStencil(source, destination, material, pass);
}

} // namespace Quarlow
