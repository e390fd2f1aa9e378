#pragma once

#include "base/grid.h"
#include "scene/path_finding/priority_queue.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace Quarlow::G7::Scene::PathFinding {

/// The four steps between cells. Their order decides between equally good paths.
inline constexpr std::array<Vector2Int, 4> kSteps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

/// Says whether a step between two neighbouring cells is allowed.
template <class T>
concept IUserContext = requires(const T& context, Vector2Int cell) {
    { context.CanWalkAcross(cell, cell) } -> std::same_as<bool>;
};

/// Says whether its cell can be entered.
template <class T, class Context>
concept IPathNode = requires(const T& node, const Context& context) {
    { node.IsWalkable(context) } -> std::same_as<bool>;
};

/// A four-connected A* over copies of a grid's cells. A search allocates only its result. Not re-entrant.
/// The context is checked at the search, so that it may hold the finder.
template <class TPathNode, class TUserContext>
class SpatialAStar {
public:
    explicit SpatialAStar(const Grid<TPathNode>& grid)
        : nodes_(Grid<PathNode>::Generate(grid.Width(), grid.Height(),
                                          [&grid](Vector2Int cell) {
                                              return PathNode{grid[cell], cell};
                                          })),
          open_(CheckedCellCount(grid.Width(), grid.Height())) {}

    int Width() const { return nodes_.Width(); }
    int Height() const { return nodes_.Height(); }

    /// Replaces the finder's copy of a cell.
    void Update(int x, int y, const TPathNode& cell) { nodes_(x, y).content = cell; }

    /// Gives the cells from the start to the end, both included; the start need not be walkable. When the end
    /// cannot be reached it returns false, with the way up to the most promising cell, that one left out.
    /// Raises `IndexOutOfRange` for a start or end outside the grid.
    bool Search(Vector2Int start, Vector2Int end, const TUserContext& context,
                std::vector<TPathNode>& result) {
        static_assert(IUserContext<TUserContext> && IPathNode<TPathNode, TUserContext>);
        PathNode& first = nodes_[start];
        const PathNode& last = nodes_[end];
        ++search_;
        open_.Clear();
        Reach(first, nullptr, end);

        const PathNode* best = nullptr;
        while (open_.Count() > 0) {
            const PathNode& current = open_.Pop();
            if (&current == &last) {
                TracePath(&current, result);
                return true;
            }
            for (const Vector2Int step : kSteps) {
                if (PathNode* next = Improvable(current, current.cell + step, context)) {
                    Reach(*next, &current, end);
                    best = !best || next->F <= best->F ? next : best;
                }
            }
        }
        TracePath(best ? best->cameFrom : nullptr, result);
        return false;
    }

private:
    struct PathNode {
        TPathNode content;
        Vector2Int cell;
        /// The last search that reached the node. The fields below belong to that one.
        std::uint64_t search = 0;
        const PathNode* cameFrom = nullptr;
        /// Steps from the start, and that plus the least number of steps to the end.
        int G = 0;
        int F = 0;
        /// Its place among the open nodes; -1 once it is closed.
        int Index = 0;

        bool operator<(const PathNode& other) const { return F < other.F; }
    };

    static int Heuristic(Vector2Int from, Vector2Int to) {
        return std::abs(from.x - to.x) + std::abs(from.y - to.y);
    }

    /// The node at `cell`, if the step there is allowed and is the best way to it so far.
    PathNode* Improvable(const PathNode& from, Vector2Int cell, const TUserContext& context) {
        if (!nodes_.Contains(cell) || !context.CanWalkAcross(from.cell, cell)) {
            return nullptr;
        }
        PathNode& node = nodes_[cell];
        const bool settled = node.search == search_ && (node.Index < 0 || from.G + 1 >= node.G);
        return !settled && node.content.IsWalkable(context) ? &node : nullptr;
    }

    void Reach(PathNode& node, const PathNode* from, Vector2Int end) {
        node.cameFrom = from;
        node.G = from ? from->G + 1 : 0;
        node.F = node.G + Heuristic(node.cell, end);
        if (std::exchange(node.search, search_) == search_) {
            open_.Update(node);
        } else {
            open_.Push(node);
        }
    }

    static void TracePath(const PathNode* last, std::vector<TPathNode>& path) {
        path.resize(last ? static_cast<std::size_t>(last->G) + 1 : 0);
        for (const PathNode* node = last; node; node = node->cameFrom) {
            path[static_cast<std::size_t>(node->G)] = node->content;
        }
    }

    Grid<PathNode> nodes_;
    PriorityQueue<PathNode> open_;
    std::uint64_t search_ = 0;
};

} // namespace Quarlow::G7::Scene::PathFinding
