/*
 * Declares the renderer's trail material and stretch factors as fields. The class overrides no
 * drawing method, so it behaves as the base Renderer does.
 */
#include "engine/graphics/particle_system_renderer.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<ParticleSystemRenderer> ParticleSystemRenderer::Describe() {
    return Declare<ParticleSystemRenderer, Renderer>("Engine.ParticleSystemRenderer")
        .Field("trailMaterial", &ParticleSystemRenderer::trailMaterial)
        .Field("lengthScale", &ParticleSystemRenderer::lengthScale)
        .Field("velocityScale", &ParticleSystemRenderer::velocityScale)
        .OnePerObject();
}

} // namespace Engine
