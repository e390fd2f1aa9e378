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

    /// Declares that the meshes in the tree move only with its root, and may be drawn as one. Only stored.
    static void BatchStatically(SceneObject& root);
    /// Null outside a batch.
    Ref<SceneObject> StaticBatchRoot() const { return staticBatchRoot_; }

    std::optional<Bounds> LocalBounds() const override;
    void AddQuads(QuadList& quads) const override;

private:
    const Mesh* FindMesh() const;

    Ref<SceneObject> staticBatchRoot_;
};

} // namespace Engine
