#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives its object a shape, for the mesh renderer and the navigation bake.
class MeshFilter final : public Component {
public:
    static Description<MeshFilter> Describe();

    AssetRef<Mesh> sharedMesh;
};

} // namespace Engine
