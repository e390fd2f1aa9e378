/*
 * Filters a camera's image through one material, which is made for the first filtered image and
 * dropped on disabling. OnStart finds the shader that this depends on; without one the image is
 * copied unchanged, so the destination is still written.
 */
#include "render/post/pixel_effect.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

using Engine::Graphics;

Description<PixelEffect> PixelEffect::Describe() {
    return Engine::Declare<PixelEffect, Component>("Quarlow.PixelEffect")
        .Field("CurShader", &PixelEffect::shader_)
        .Field("PixelNumPerRow", &PixelEffect::pixelNumPerRow)
        .Field("AutoCalulateRatio", &PixelEffect::autoCalculateRatio)
        .Field("Ratio", &PixelEffect::ratio);
}

void PixelEffect::OnStart() {
    shader_ = Engine::Shader::Find("Quarlow/Volume11/PixelEffect");
    if (!Graphics::SupportsImageEffects()) {
        SetEnabled(false);
    }
}

void PixelEffect::OnDisable() {
    // GetMaterial makes a new one from the shader when images come again.
    material_ = nullptr;
}

void PixelEffect::OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) {
    if (!shader_) {
        Graphics::Blit(source, destination);
        return;
    }
    static const Engine::PropertyId parameters = "_Params";
    const Vector2 size = ToVector2({source->Width(), source->Height()});
    Engine::Material& material = GetMaterial();
    // A 1920 by 1080 image gives a ratio of about 1.78; the size is in floats, so the division
    // keeps its fraction.
    material.SetVector(parameters, {pixelNumPerRow, autoCalculateRatio ? size.x / size.y : ratio, 0, 0});
    Graphics::Blit(source, destination, material);
}

Engine::Material& PixelEffect::GetMaterial() {
    if (!material_) {
        material_ = Engine::MakeAsset<Engine::Material>(shader_);
    }
    return *material_;
}

} // namespace Quarlow
