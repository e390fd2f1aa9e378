/*
 * Packs all settings into the material's properties and then draws once, with the tone mapping
 * chosen through the pass number. Exposure, contrast, filter, saturation and white balance go
 * through the helpers of `ColorCorrection`, and the rest is set here. The blit comes last because
 * it draws with what the material holds at that moment.
 */
#include "render/post/color_adjustment.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"

namespace Quarlow {
namespace {

using Engine::PropertyId;

// The names have to match the shader's properties letter for letter.
struct Properties {
    PropertyId data = "_ColorAdjustmentData";
    PropertyId splitShadows = "_SplitToningShadowColor";
    PropertyId splitHighlights = "_SplitToningHighLightColor";
    PropertyId red = "_ChannelMixerRed";
    PropertyId green = "_ChannelMixerGreen";
    PropertyId blue = "_ChannelMixerBlue";
    PropertyId shadows = "_ShadowsMidtonesHighlights_Shadows";
    PropertyId midtones = "_ShadowsMidtonesHighlights_Midtones";
    /// The shader's spelling.
    PropertyId highlights = "_ShadowsMidtonesHighlights_Hightlights";
    PropertyId ranges = "_ShadowsMidtonesHighlights_Range";
};

} // namespace

Description<ColorAdjustment> ColorAdjustment::Describe() {
    // The strings need not match the members: "ShadowColor" stands for `shadowColor`, so a member
    // can be renamed while its string stays.
    return Engine::Declare<ColorAdjustment, ColorCorrection>("Quarlow.ColorAdjustment")
        .Field("hueShift", &ColorAdjustment::hueShift)
        .Field("temperature", &ColorAdjustment::temperature)
        .Field("tint", &ColorAdjustment::tint)
        .Field("ShadowColor", &ColorAdjustment::shadowColor)
        .Field("HighLightColor", &ColorAdjustment::highLightColor)
        .Field("Balance", &ColorAdjustment::balance)
        .Field("Red", &ColorAdjustment::red)
        .Field("Green", &ColorAdjustment::green)
        .Field("Blue", &ColorAdjustment::blue)
        .Field("Shadows", &ColorAdjustment::shadows)
        .Field("Midtones", &ColorAdjustment::midtones)
        .Field("Highlights", &ColorAdjustment::highlights)
        .Field("ShadowsStart", &ColorAdjustment::shadowsStart)
        .Field("ShadowsEnd", &ColorAdjustment::shadowsEnd)
        .Field("HighLightsStart", &ColorAdjustment::highLightsStart)
        .Field("HighLightsEnd", &ColorAdjustment::highLightsEnd)
        .Field("useToneMapping", &ColorAdjustment::useToneMapping)
        .Field("mode", &ColorAdjustment::mode);
}

void ColorAdjustment::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                           Engine::Material& material) {
    static const Properties ids;
    SetColorCorrection(material, ids.data, hueShift);
    SetWhiteBalance(material, temperature, tint);

    // The balance travels in the alpha of the shadow colour, scaled from -100 to 100 down to -1 to
    // 1: a balance of 50 becomes 0.5. The alpha set on `shadowColor` itself is therefore ignored.
    material.SetColor(ids.splitShadows, shadowColor.WithAlpha(balance * 0.01F));
    material.SetColor(ids.splitHighlights, highLightColor);

    // Each vector is the recipe for one output channel. The defaults, {1, 0, 0} for red and so on,
    // leave the channels as they are.
    material.SetVector(ids.red, ToVector4(red));
    material.SetVector(ids.green, ToVector4(green));
    material.SetVector(ids.blue, ToVector4(blue));

    material.SetColor(ids.shadows, shadows);
    material.SetColor(ids.midtones, midtones);
    material.SetColor(ids.highlights, highlights);
    // One vector holds both blend ranges, start before end and shadows before highlights: {0, 0.3,
    // 0.55, 1} by default.
    material.SetVector(ids.ranges, {shadowsStart, shadowsEnd, highLightsStart, highLightsEnd});

    // With tone mapping off, pass 0 is drawn whatever `mode` says, and `mode` keeps its value for
    // when it is switched on again. `Reinhard` selects pass 3.
    const int pass = static_cast<int>(useToneMapping ? mode : ToneMappingMode::None);
    Engine::Graphics::Blit(source, destination, material, pass);
}

} // namespace Quarlow
