#pragma once

#include "engine/navigation/mesh/bake_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

#include <memory>

namespace Engine {

class NavMesh;

/// Bakes and owns a navigation mesh. The mesh stays where it was baked and serves until the next bake or the
/// component's destruction, whatever is hidden or destroyed meanwhile.
class NavMeshSurface final : public Component {
public:
    static Description<NavMeshSurface> Describe();
    /// Those that have a mesh.
    static Roster<NavMeshSurface>& Baked();

    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Bakes the mesh filters of the active objects at and below the owner, minus every running modifier
    /// volume, as far as they lie on `layers`. The agent radius is the package's setting
    /// "navigation.agentRadius". A `Quit` asked for meanwhile ends it between two tiles, raising
    /// `OperationCancelled`, so that the shutdown need not wait for it. When it raises, the last mesh stays.
    void BuildNavMesh();
    /// Null before the first bake.
    NavMesh* BakedMesh() const { return mesh_.get(); }

    LayerMask layers = LayerMask::All();
    /// `BakeSettings` has the units and limits of these two.
    float voxelSize = BakeSettings{}.voxelSize;
    int tileSize = BakeSettings{}.tileSize;

private:
    void OnDestroy() override;

    std::unique_ptr<NavMesh> mesh_;
};

} // namespace Engine
