#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

/// Stands for the particles of its object in the draw order and the draw record. They have no pixels.
class ParticleSystemRenderer final : public Renderer {
public:
    static Description<ParticleSystemRenderer> Describe();

    AssetRef<Material> trailMaterial;
    /// How far a particle is stretched along its motion: by its size, and by its speed.
    float lengthScale = 2;
    float velocityScale = 0;
};

} // namespace Engine
