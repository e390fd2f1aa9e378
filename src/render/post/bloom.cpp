/*
 * Draws the glow in three stages. `Draw` first filters the source into a reduced texture, then
 * blits that down a chain of ever smaller ones and back up, each step up combining the smaller
 * result with the stored level of its own size. A last pass puts the glow together with the
 * untouched source. The material is shared by all passes, so each property is set before the blit
 * that reads it.
 */
#include "render/post/bloom.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"

#include <algorithm>

namespace Quarlow {
namespace {

using Engine::Graphics;
using Engine::PooledTexture;
using Engine::PropertyId;
using Engine::RenderTexture;
using Engine::RenderTextureFormat;

// The values are handed to `Blit` as pass numbers, so their order has to match the passes of the
// shader.
enum Pass { Prefilter, FirstDownsample, Downsample, Upsample, Composite };

struct Properties {
    PropertyId threshold = "_Threshold";
    PropertyId curve = "_Curve";
    PropertyId prefilterOffset = "_PrefilterOffs";
    PropertyId sampleScale = "_SampleScale";
    PropertyId baseTexture = "_BaseTex";
    PropertyId bloomTexture = "_BloomTex";
    PropertyId settings = "_BloomSettings";
};

const Properties& Ids() {
    static const Properties ids;
    return ids;
}

} // namespace

Description<Bloom> Bloom::Describe() {
    return Engine::Declare<Bloom, PostProcessingBase>("Quarlow.Bloom")
        .OnePerObject()
        .Field("intensity", &Bloom::intensity)
        .Field("threshold", &Bloom::threshold)
        .Field("softKnee", &Bloom::softKnee)
        .Field("radius", &Bloom::radius);
}

void Bloom::Draw(RenderTexture& source, Ref<RenderTexture> destination, Engine::Material& material) {
    const RenderTextureFormat format = Engine::Application::IsMobilePlatform()
                                           ? RenderTextureFormat::Default
                                           : RenderTextureFormat::DefaultHdr;
    const PooledTexture prefiltered(Reduced(source, 1, format));

    // With a prefiltered height of 1024 and a radius of 4.5, this is 10 + 4.5 - 8 = 6.5: six
    // levels, and a sample scale of 0.5 + 0.5 = 1. The fraction that the level count drops goes
    // into the scale, so the glow widens gradually between two counts.
    const float exactLevels = std::log2(static_cast<float>(prefiltered->Height())) + radius - 8;
    const int levels = std::clamp(TruncateToInt(exactLevels), 1, kMaxPyramidBlurLevel);
    const float sampleScale = 0.5F + exactLevels - std::trunc(exactLevels);
    SetThresholdCurve(material);
    material.SetFloat(Ids().sampleScale, sampleScale);
    Graphics::Blit(source, prefiltered.Get(), material, Prefilter);

    // Both arrays last until the end of `Draw`, because the way up reads the `down` textures again
    // and `last` refers to an element of one of them.
    std::array<PooledTexture, kMaxPyramidBlurLevel> down;
    std::array<PooledTexture, kMaxPyramidBlurLevel> up;
    Ref<RenderTexture> last = prefiltered.Get();
    for (int level = 0; level < levels; ++level) {
        down[level] = PooledTexture(Reduced(*last, 1, format));
        Graphics::Blit(last, down[level].Get(), material, level == 0 ? FirstDownsample : Downsample);
        last = down[level].Get();
    }
    // The smallest level is already in `last`, so the climb starts one above it. With a single
    // level the loop does not run, and the composite takes `down[0]`.
    for (int level = levels - 2; level >= 0; --level) {
        material.SetTexture(Ids().baseTexture, down[level].Get());
        up[level] = PooledTexture(down[level]->Descriptor());
        Graphics::Blit(last, up[level].Get(), material, Upsample);
        last = up[level].Get();
    }

    material.SetTexture(Ids().bloomTexture, last);
    material.SetVector(Ids().settings, {sampleScale, intensity, 0, 0});
    Graphics::Blit(source, destination, material, Composite);
}

void Bloom::SetThresholdCurve(Engine::Material& material) const {
    const float linear = ThresholdLinear();
    // A linear threshold of 0.5 and a soft knee of 0.5 give a knee of about 0.25 and a curve of
    // about {0.25, 0.5, 1, 0}. The small addend keeps the division below from dividing by zero
    // when the knee or the threshold is 0.
    const float knee = linear * softKnee + 1e-5F;
    material.SetFloat(Ids().threshold, linear);
    material.SetVector(Ids().curve, {linear - knee, 2 * knee, 0.25F / knee, 0});
    material.SetFloat(Ids().prefilterOffset, 0);
}

} // namespace Quarlow
