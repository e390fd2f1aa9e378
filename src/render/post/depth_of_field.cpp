/*
 * Blurs what is out of focus in five passes. The first writes the amount of blur per pixel into a
 * small single-channel texture, the next three make a blurred copy at the same reduced size, and
 * the last combines both with the full-size source. All three textures come from the pool and are
 * held until `Draw` returns.
 */
#include "render/post/depth_of_field.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"

namespace Quarlow {
namespace {

using Engine::Graphics;
using Engine::PooledTexture;
using Engine::PropertyId;
using Engine::RenderTextureDescriptor;
using Engine::RenderTextureFormat;

// The enumerators serve as pass numbers, so they follow the order of the shader's passes.
enum Pass { CircleOfConfusion, PreFilter, Bokeh, PostFilter, Combine };

struct Properties {
    PropertyId bokehRadius = "_BokehRadius";
    PropertyId focusLength = "_FocusLength";
    PropertyId focusDistance = "_FocusDistance";
    PropertyId maxBokehRange = "_MaxBokehRange";
    PropertyId confusionTexture = "_COCTex";
    PropertyId blurTexture = "_BlurTex";
};

RenderTextureDescriptor AsSingleChannel(RenderTextureDescriptor descriptor) {
    // Where the device lacks `R8`, a four-channel format takes its place, at four times the
    // memory.
    descriptor.format = Graphics::SupportsFormat(RenderTextureFormat::R8) ? RenderTextureFormat::R8
                                                                          : RenderTextureFormat::ARGB32;
    // The texture holds amounts, not colours, so no gamma conversion may alter them.
    descriptor.readWrite = Engine::RenderTextureReadWrite::Linear;
    return descriptor;
}

} // namespace

Description<DepthOfField> DepthOfField::Describe() {
    return Engine::Declare<DepthOfField, PostProcessingBase>("Quarlow.DepthOfField")
        .Field("focusDistance", &DepthOfField::focusDistance)
        .Field("focusLength", &DepthOfField::focusLength)
        .Field("maxBokehRange", &DepthOfField::maxBokehRange)
        .Field("bokehRadius", &DepthOfField::bokehRadius);
}

void DepthOfField::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                        Engine::Material& material) {
    static const Properties ids;
    source.filterMode = Engine::FilterMode::Bilinear;
    // Two halvings leave a quarter of each side: 1920 by 1080 becomes 480 by 270.
    const RenderTextureDescriptor quarter = Reduced(source, 2, RenderTextureFormat::Default);
    const PooledTexture blurred(quarter);
    const PooledTexture bokeh(quarter);
    const PooledTexture confusion(AsSingleChannel(quarter));

    material.SetFloat(ids.bokehRadius, bokehRadius);
    material.SetFloat(ids.focusLength, focusLength);
    material.SetFloat(ids.focusDistance, focusDistance);
    material.SetFloat(ids.maxBokehRange, maxBokehRange);
    // Both textures are bound while still empty. The material refers to the textures themselves,
    // so later passes see what has been drawn into them since.
    material.SetTexture(ids.confusionTexture, confusion.Get());
    material.SetTexture(ids.blurTexture, blurred.Get());

    Graphics::Blit(source, confusion.Get(), material, CircleOfConfusion);
    Graphics::Blit(source, blurred.Get(), material, PreFilter);
    Graphics::Blit(blurred.Get(), bokeh.Get(), material, Bokeh);
    // The bokeh pass has finished reading this texture, and the next pass draws over it.
    // Discarding tells the graphics card that the old content need not be kept or loaded again.
    blurred->DiscardContents();
    Graphics::Blit(bokeh.Get(), blurred.Get(), material, PostFilter);
    Graphics::Blit(source, destination, material, Combine);
}

} // namespace Quarlow
