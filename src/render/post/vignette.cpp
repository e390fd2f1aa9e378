/*
 * Hands the vignette's settings to its material and blits the source through it into the
 * destination. Draw writes the values anew each time, so it needs no setup beyond what the base
 * class does.
 */
#include "render/post/vignette.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"

namespace Quarlow {
namespace {

struct Properties {
    Engine::PropertyId color = "_VignetteColor";
    Engine::PropertyId center = "_VignetteCenter";
    Engine::PropertyId settings = "_VignetteSettings";
};

} // namespace

Description<Vignette> Vignette::Describe() {
    return Engine::Declare<Vignette, PostProcessingBase>("Quarlow.Vignette")
        .Field("color", &Vignette::color)
        .Field("center", &Vignette::center)
        .Field("intensity", &Vignette::intensity)
        .Field("smoothness", &Vignette::smoothness)
        .Field("roundness", &Vignette::roundness)
        .Field("rounded", &Vignette::rounded);
}

void Vignette::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                    Engine::Material& material) {
    static const Properties ids;
    material.SetColor(ids.color, color);
    material.SetVector(ids.center, {center.x, center.y, 0, 0});
    // Packs four settings into one vector, scaled from 0 to 1 into the shader's ranges. Roundness
    // runs backwards: 0 gives 6 and 1 gives 1. The defaults become (1.5, 2.5, 3.5, 0).
    material.SetVector(ids.settings, {intensity * 3, smoothness * 5, (1 - roundness) * 6 + roundness,
                                      rounded ? 1.0F : 0.0F});
    Engine::Graphics::Blit(source, destination, material);
}

} // namespace Quarlow
