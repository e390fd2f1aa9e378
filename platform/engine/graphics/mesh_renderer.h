#pragma once

#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Draws the mesh of its object's filter. Only a mesh that is a single quad reaches the pixels.
class MeshRenderer final : public Renderer {
public:
    static Description<MeshRenderer> Describe();

    /// A new root object with a filter of that shape and a renderer without a material.
    static MeshRenderer& CreatePrimitive(MeshShape shape);

    std::optional<Bounds> LocalBounds() const override;
    void AddQuads(QuadList& quads) const override;

private:
    const Mesh* FindMesh() const;
};

} // namespace Engine
