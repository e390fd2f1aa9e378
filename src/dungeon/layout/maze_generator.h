#pragma once

#include "dungeon/layout/region.h"
#include "scene/path_finding/spatial_a_star.h"

namespace Quarlow::G7::Scene::Map::Generator {

/// Carves corridors that keep clear of every room.
class MazeGenerator {
public:
    /// The grid must outlive the carver.
    explicit MazeGenerator(Region& area);

    /// Checkpoints are drawn inside `bound`.
    void Init(RectInt bound, Vector2Int start, Vector2Int end);
    void Clear() { Init({}, {}, {}); }

    /// Turns the ways from the start to each of that many random checkpoints and to the end into floor, and
    /// returns their cells. The way to an unreachable target stops short.
    std::vector<Vector2Int> Generate(int checkpointCount);

private:
    std::vector<Vector2Int> gen_checkpoints(int count) const;

    Region& area_;
    PathFinding::SpatialAStar<Region::CellType, Region> finder_;
    RectInt bound_;
    Vector2Int start_;
    Vector2Int end_;
};

} // namespace Quarlow::G7::Scene::Map::Generator
