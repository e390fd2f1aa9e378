#pragma once

#include "render/post/color_correction.h"

namespace Quarlow {

/// The full colour tool.
class ColorAdjustment final : public ColorCorrection {
public:
    static Description<ColorAdjustment> Describe();

    /// Each is the number of its shader pass.
    enum class ToneMappingMode { None, ACES, Neutral, Reinhard };

    friend constexpr auto EnumNames(ToneMappingMode) {
        using enum ToneMappingMode;
        return Enumerators<None, ACES, Neutral, Reinhard>();
    }

    std::string_view PostProcessingName() const override {
        return "Quarlow/Post Processing/Color Adjustment";
    }

    /// Degrees, -180 to 180.
    float hueShift = 0;

    /// White balance, each -100 to 100.
    float temperature = 0;
    float tint = 0;

    /// Split toning. The balance runs from -100 to 100.
    Color shadowColor = Color::Gray();
    Color highLightColor = Color::Gray();
    float balance = 0;

    /// The channel mixer: what each channel is made of.
    Vector3 red{1, 0, 0};
    Vector3 green{0, 1, 0};
    Vector3 blue{0, 0, 1};

    /// The tints of three ranges of luminance, and where the ranges blend, 0 to 2.
    Color shadows = Color::White();
    Color midtones = Color::White();
    Color highlights = Color::White();
    float shadowsStart = 0;
    float shadowsEnd = 0.3F;
    float highLightsStart = 0.55F;
    float highLightsEnd = 1;

    bool useToneMapping = false;
    ToneMappingMode mode = ToneMappingMode::ACES;

private:
    void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
              Engine::Material& material) override;
};

} // namespace Quarlow
