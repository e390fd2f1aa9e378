#pragma once

#include "scene/path_finding/spatial_a_star.h"

#include <memory>
#include <optional>

namespace Quarlow::G7::Scene::PathFinding {

/// Finds paths over a plain blocking map.
class AStar {
public:
    struct PathNode {
        int X = 0;
        int Y = 0;

        bool IsWalkable(const AStar& context) const { return (*context.walkable_)(X, Y); }
    };

    struct Result {
        bool found = false;
        std::vector<PathNode> path;
    };

    /// Shares the map, in which true is walkable: a change to its cells holds from the next search.
    void Load(std::shared_ptr<const Grid<bool>> walkable);
    /// As `SpatialAStar::Search`. Raises `InvalidOperation` before `Load`.
    Result Search(Vector2Int start, Vector2Int stop);

    bool CanWalkAcross(Vector2Int /*from*/, Vector2Int /*to*/) const { return true; }

private:
    std::shared_ptr<const Grid<bool>> walkable_;
    std::optional<SpatialAStar<PathNode, AStar>> finder_;
};

} // namespace Quarlow::G7::Scene::PathFinding
