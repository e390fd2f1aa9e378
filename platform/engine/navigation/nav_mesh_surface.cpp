/*
 * Bakes a mesh from the geometry at and below the owner and hands it to Navigation. BuildNavMesh
 * gathers world-space triangles and blocked boxes, builds the mesh and only then enters the
 * surface in the Baked roster. Navigation uses the mesh of each surface there without a null
 * check, so a surface may join only once it has one.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "base/immortal.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/navigation/nav_mesh_volumes.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Takes the sign of the determinant: a scale of (-1, 1, 1) gives -1, so the matrix turns triangles
// inside out.
bool Mirrors(const Matrix4x4& matrix) {
    return Dot(Cross(matrix.Column(0).Xyz(), matrix.Column(1).Xyz()), matrix.Column(2).Xyz()) < 0;
}

void AppendTriangles(const Mesh& mesh, const Matrix4x4& toWorld, std::vector<GroundTriangle>& triangles) {
    const std::span<const std::uint32_t> indices = mesh.Triangles();
    const auto vertex = [&](std::size_t i) { return toWorld.MultiplyPoint(mesh.Vertices()[indices[i]]); };
    const bool mirrored = Mirrors(toWorld);
    // Indices left over after the last full triangle are ignored: 7 of them make two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Swapping two corners undoes the turn, so that mirrored ground faces the same way as the
        // rest.
        triangles.push_back({vertex(i), vertex(mirrored ? i + 2 : i + 1), vertex(mirrored ? i + 1 : i + 2)});
    }
}

std::vector<GroundTriangle> CollectGeometry(SceneObject& root, LayerMask layers) {
    std::vector<GroundTriangle> triangles;
    for (const Ref<MeshFilter> filter : root.GetComponentsInChildren<MeshFilter>()) {
        if (filter->sharedMesh && layers.Contains(filter->Owner().Layer())) {
            AppendTriangles(*filter->sharedMesh, filter->GetTransform().LocalToWorldMatrix(), triangles);
        }
    }
    return triangles;
}

std::vector<BlockedBox> CollectBlockedBoxes(LayerMask layers) {
    std::vector<BlockedBox> boxes;
    NavMeshModifierVolume::Running().ForEach([&](const NavMeshModifierVolume& volume) {
        const std::optional<BlockedBox> box = volume.WorldBox();
        if (box && layers.Contains(volume.Owner().Layer())) {
            boxes.push_back(*box);
        }
    });
    return boxes;
}

} // namespace

Description<NavMeshSurface> NavMeshSurface::Describe() {
    return Declare<NavMeshSurface, Component>("Engine.NavMeshSurface")
        .Field("layers", &NavMeshSurface::layers)
        .Field("voxelSize", &NavMeshSurface::voxelSize)
        .Field("tileSize", &NavMeshSurface::tileSize);
}

Roster<NavMeshSurface>& NavMeshSurface::Baked() {
    return Immortal<Roster<NavMeshSurface>>();
}

// Both are defined here because the unique_ptr member needs the complete NavMesh, which the header
// only declares.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::BuildNavMesh() {
    BakeSettings settings{.voxelSize = voxelSize, .tileSize = tileSize};
    settings.agentRadius =
        static_cast<float>(Application::Settings().Number("navigation.agentRadius", settings.agentRadius));
    // The new mesh is finished before mesh_ lets go of the last one, so both are in memory for a
    // while.
    mesh_ = std::make_unique<NavMesh>(Ground(CollectGeometry(Owner(), layers), settings),
                                      CollectBlockedBoxes(layers),
                                      [] { return Application::QuitStatus().has_value(); });
    Baked().Add(this);
    Navigation::NoteMeshChange();
}

void NavMeshSurface::OnDestroy() {
    Baked().Remove(this);
    Navigation::NoteMeshChange();
}

} // namespace Engine
