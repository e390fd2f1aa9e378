#pragma once

#include "engine/scene/component.h"
#include "scene/walking/blocked_areas.h"
#include "scene/walking/link_index.h"
#include "scene/walking/obstacle_index.h"

namespace Engine {
class NavMeshLink;
class NavMeshObstacle;
} // namespace Engine

namespace Quarlow::G7::Scene {

/// Bakes a scene's navigation mesh from the geometry on the layer "Tile", minus the blocked cells, and later
/// carves and links it. Each build replaces the last; obstacles and links stay until `Clear`.
class CustomNavMeshBuilder final : public Component {
public:
    /// Marks the object that stands in for a root which the scene leaves unset.
    static constexpr std::string_view kRootTag = "DungeonSceneRoot";
    /// The side, in grid cells, of the largest square map that `CarriesMap`.
    static constexpr int kMaxSquareMap = 518;

    static Description<CustomNavMeshBuilder> Describe();

    /// Whether the mesh of a dynamic build carries a dungeon map of that many grid cells, floored from edge
    /// to edge. Its ground spans 0.4 by 0.56 a cell, in tiles of 0.96, and a mesh holds
    /// `Engine::Ground::kMaxTiles`: up to `kMaxSquareMap` by `kMaxSquareMap` cells.
    static bool CarriesMap(Vector2Int cells);

    /// Four cells of this map make one grid cell. The caller tells the scripts.
    void BuildStaticNavMesh(const Grid<bool>& blockingMap);
    /// Here the maps are in grid cells. Tells the scripts when the mesh is ready.
    void BuildDynamicNavMesh(std::span<const Map::Generator::Room> rooms, const BlockingMaps& templates,
                             std::span<const Vector2Int> blockingProps);
    /// Removes every obstacle and link.
    void Clear();

    /// Blocks or frees a box of `size` world units, centred on the cell `pos`. False when that changes
    /// nothing.
    bool UpdateBlockType(Vector2 pos, Vector2 size, bool blocked);
    /// Between world points. A link that has these ends already is changed instead.
    void AddNavMeshLink(Vector3 start, Vector3 end, float width, bool bidirectional);
    void RemoveNavMeshLink(Vector3 start, Vector3 end);

private:
    void OnWake() override;

    void Build(std::span<const RectInt> blocks, Vector2 cellSize);
    void ConstructNotWalkable(const RectInt& block, Vector2 cellSize);

    /// An area's position is a cell, but its size is in world units.
    bool AddBlockingPoint(const Rect& area);
    bool RemoveBlockingPoint(const Rect& area);
    void ConstructObstacle(const Rect& area);

    /// Its descendants are baked.
    Ref<SceneObject> root_;
    /// The parent of all that the builder makes.
    Ref<SceneObject> obstacleRoot_;
    Ref<SceneObject> modifierRoot_;
    /// Others may destroy the obstacles and links.
    ObstacleIndex obstacles_;
    LinkIndex links_;
};

} // namespace Quarlow::G7::Scene
