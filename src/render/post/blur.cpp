/*
 * Implements two blurs on top of one shared step, `BlurOnce`, which runs a pass for each axis on a
 * reduced copy of the image. `GaussianBlur` repeats the step with a growing spread and stretches
 * the result over the destination. `BlurByStencil` takes the step once, keeps the result as a
 * texture and lets a further pass combine it with the source.
 */
#include "render/post/blur.h"

#include "base/format.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"

#include <algorithm>

namespace Quarlow {
namespace {

using Engine::Graphics;
using Engine::Material;
using Engine::PooledTexture;
using Engine::PropertyId;
using Engine::RenderTexture;

// Used as pass numbers, so the order is that of the shader's passes.
enum Pass { CombineByStencil, FirstAxis, SecondAxis };

struct Properties {
    PropertyId downSampleValue = "_DownSampleValue";
    PropertyId blurTexture = "_BlurTex";
    PropertyId stencil = "_Stencil";
};

const Properties& Ids() {
    static const Properties ids;
    return ids;
}

// Converts a spread in pixels of the full image to pixels of the reduced one: 3 becomes 1.5 after
// one halving and 0.75 after two. A negative count is taken as 0.
float ReducedSpread(float spread, int halvings) {
    return std::ldexp(spread, -std::max(halvings, 0));
}

/// Holds at most two textures at a time, `image` included.
void BlurOnce(PooledTexture& image, Material& material, float spread) {
    material.SetFloat(Ids().downSampleValue, spread);
    for (const Pass pass : {FirstAxis, SecondAxis}) {
        // A pass cannot read the texture it draws to, so each one draws to a fresh texture, which
        // then takes the place of `image`. The caller's handle thus ends up with a different
        // texture from the one it passed in.
        PooledTexture next(image->Descriptor());
        Graphics::Blit(image.Get(), next.Get(), material, pass);
        image = std::move(next);
    }
}

} // namespace

Description<GaussianBlur> GaussianBlur::Describe() {
    return Engine::Declare<GaussianBlur, PostProcessingBase>("Quarlow.GaussianBlur")
        .Field("downSampleMultiple", &GaussianBlur::downSampleMultiple)
        .Field("blurSpreadSize", &GaussianBlur::blurSpreadSize)
        .Field("BlurIteraitonCount", &GaussianBlur::blurIterationCount)
        .AfterLoad(&GaussianBlur::Validate);
}

void GaussianBlur::Validate() {
    // Only the upper limit is checked. Zero or a negative count is accepted and means no
    // iterations.
    if (blurIterationCount > kMostIterations) {
        throw ArgumentError(Format("\"BlurIteraitonCount\" is {0}, and a blur takes at most {1} iterations",
                                   blurIterationCount, kMostIterations));
    }
}

void GaussianBlur::Draw(RenderTexture& source, Ref<RenderTexture> destination, Material& material) {
    source.filterMode = Engine::FilterMode::Bilinear;
    PooledTexture image(Reduced(source, downSampleMultiple, source.Descriptor().format));
    Graphics::Blit(source, image.Get());
    const float spread = ReducedSpread(blurSpreadSize, downSampleMultiple);
    // The limit is applied again because the field is public and can change after loading. With a
    // spread of 3, one halving and three iterations, the steps use 1.5, 2.5 and 3.5. Without
    // iterations the image is still reduced and enlarged.
    for (int i = 0; i < std::min(blurIterationCount, kMostIterations); ++i) {
        BlurOnce(image, material, spread + static_cast<float>(i));
    }
    Graphics::Blit(image.Get(), destination);
}

Description<BlurByStencil> BlurByStencil::Describe() {
    return Engine::Declare<BlurByStencil, PostProcessingBase>("Quarlow.BlurByStencil")
        .Field("downSample", &BlurByStencil::downSample)
        .Field("blurSpreadSize", &BlurByStencil::blurSpreadSize)
        .Field("stencilID", &BlurByStencil::stencilID);
}

void BlurByStencil::Draw(RenderTexture& source, Ref<RenderTexture> destination, Material& material) {
    const PooledTexture blurred(Reduced(source, downSample, source.Descriptor().format));
    GaussianBlurShade(source, *blurred, material);
    material.SetTexture(Ids().blurTexture, blurred.Get());
    material.SetInt(Ids().stencil, stencilID);
    // The combined picture ends up in the source itself, which the next blit copies to the
    // destination. The source does not keep its former content.
    Graphics::BlitOnto(source, {source, source}, material, CombineByStencil);
    Graphics::Blit(source, destination);
}

void BlurByStencil::GaussianBlurShade(RenderTexture& source, RenderTexture& blurred,
                                      Material& material) const {
    // `BlurOnce` swaps the texture behind its handle, so it works on a temporary here, and the
    // result is copied into the texture that the caller holds.
    PooledTexture image(blurred.Descriptor());
    Graphics::Blit(source, image.Get());
    BlurOnce(image, material, ReducedSpread(blurSpreadSize, downSample));
    Graphics::Blit(image.Get(), blurred);
}

} // namespace Quarlow
