#pragma once

// For the source files of this folder only.

#include "base/math/vector.h"
#include "engine/scene/object_table.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine {

static_assert(sizeof(Vector3) == 3 * sizeof(float));

inline const float* Floats(const Vector3& vector) {
    return &vector.x;
}
inline float* Floats(Vector3& vector) {
    return &vector.x;
}
inline Vector3 ToVector(const float* floats) {
    return {floats[0], floats[1], floats[2]};
}

/// One polygon of a mesh, named by a reference that is valid.
struct MeshPolygon {
    MeshPolygon(const dtNavMesh& mesh, dtPolyRef ref) { mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly); }

    /// The index wraps around.
    Vector3 Vertex(int index) const {
        return ToVector(&tile->verts[3 * poly->verts[index % poly->vertCount]]);
    }

    Vector3 Center() const {
        Vector3 sum;
        for (int i = 0; i < poly->vertCount; ++i) {
            sum += Vertex(i);
        }
        return sum / poly->vertCount;
    }

    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
};

} // namespace Engine
