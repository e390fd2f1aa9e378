/*
 * Runs searches over a shared blocking map, with one node per cell that reads its walkability from
 * the map through this object as the context.
 */
#include "scene/path_finding/a_star.h"

namespace Quarlow::G7::Scene::PathFinding {

void AStar::Load(std::shared_ptr<const Grid<bool>> walkable) {
    if (!walkable) {
        throw ArgumentNull("the path finder needs a blocking map");
    }
    const auto nodeAt = [](Vector2Int cell) { return PathNode{cell.x, cell.y}; };
    // The size is read through `walkable`, so the nodes must be built before the pointer is moved
    // away.
    finder_.emplace(Grid<PathNode>::Generate(walkable->Width(), walkable->Height(), nodeAt));
    walkable_ = std::move(walkable);
}

AStar::Result AStar::Search(Vector2Int start, Vector2Int stop) {
    if (!finder_) {
        throw InvalidOperation("the path finder has no blocking map");
    }
    Result result;
    result.found = finder_->Search(start, stop, *this, result.path);
    return result;
}

} // namespace Quarlow::G7::Scene::PathFinding
