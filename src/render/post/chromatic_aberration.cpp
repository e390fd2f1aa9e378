/*
 * Draws the effect in a single blit, with a small colour table that `Init` puts into the material
 * once and a strength that `Draw` sets anew for each image.
 */
#include "render/post/chromatic_aberration.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

Description<ChromaticAberration> ChromaticAberration::Describe() {
    return Engine::Declare<ChromaticAberration, PostProcessingBase>("Quarlow.ChromaticAberration")
        .Field("intensity", &ChromaticAberration::intensity);
}

void ChromaticAberration::SetSpectrum(Engine::Material& material) {
    // One texel each of red, green and blue. Bilinear filtering blends neighbours, so a lookup
    // between two texels gives a mixture, and clamping keeps the ends from blending red with blue.
    const auto spectrum = Engine::MakeAsset<Engine::Texture2D>(3, 1, Engine::PixelChannels::Rgb);
    spectrum->SetName("Chromatic Aberration Spectrum Lookup");
    spectrum->filterMode = Engine::FilterMode::Bilinear;
    spectrum->wrapMode = Engine::WrapMode::Clamp;
    spectrum->anisoLevel = 0;
    spectrum->SetPixel(0, 0, Color::Red());
    spectrum->SetPixel(1, 0, Color::Green());
    spectrum->SetPixel(2, 0, Color::Blue());
    material.SetTexture("_ChromaticAberrationSpectrum", spectrum);
}

void ChromaticAberration::Init() {
    PostProcessingBase::Init();
    // There may be no material even after the base class has initialised, and then there is
    // nothing to give the table to.
    if (GetMaterial()) {
        SetSpectrum(*GetMaterial());
    }
}

void ChromaticAberration::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                               Engine::Material& material) {
    static const Engine::PropertyId data = "_ChromaticAberrationData";
    constexpr float kSamples = 12;
    // The default intensity of 0.5 reaches the shader as 0.015, next to the number of samples.
    material.SetVector(data, {intensity * kIntensityScale, kSamples, 0, 0});
    Engine::Graphics::Blit(source, destination, material);
}

} // namespace Quarlow
