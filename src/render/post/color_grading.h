#pragma once

#include "render/post/color_correction.h"

namespace Quarlow {

/// Corrects the colours of all but the pixels that the camera's stencil buffer marks.
class ColorGrading final : public ColorCorrection {
public:
    static Description<ColorGrading> Describe();

    /// Each is one less than the number of its shader pass.
    enum class ToneMappingMode { None, ACES };

    friend constexpr auto EnumNames(ToneMappingMode) {
        return Enumerators<ToneMappingMode::None, ToneMappingMode::ACES>();
    }

    std::string_view PostProcessingName() const override { return "Quarlow/Post Processing/Color Grading"; }

    /// Degrees, -180 to 180.
    float hueShift = 0;
    bool useToneMapping = false;
    ToneMappingMode mode = ToneMappingMode::ACES;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

} // namespace Quarlow
