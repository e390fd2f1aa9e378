/*
 * Declares the filter to the scene system, with sharedMesh under the field name "mesh".
 */
#include "engine/graphics/mesh_filter.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<MeshFilter> MeshFilter::Describe() {
    return Declare<MeshFilter, Component>("Engine.MeshFilter")
        .Field("mesh", &MeshFilter::sharedMesh)
        .OnePerObject();
}

} // namespace Engine
