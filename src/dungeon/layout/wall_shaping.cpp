/*
 * Finishes a carved grid in passes that share the area and the set of corridor cells.
 * remove_irregulars widens turns and closes gaps, which adds to both; add_wall then reads the set
 * and gives the empty cells around it a shape code. It has to come last, since the widening passes
 * pave only cells that are still empty. find_circle reads the set alone and searches it for a
 * loop.
 */
#include "dungeon/layout/wall_shaping.h"

#include "base/format.h"
#include "engine/scene/system/engine_log.h"
#include "scene/path_finding/spatial_a_star.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_set>

namespace Quarlow::G7::Scene::Map::Generator {
namespace {

using CellSet = std::unordered_set<Vector2Int, Base::KeyHash<Vector2Int>>;
using PathFinding::kSteps;

/// Where a corridor cell lies, seen from a wall, and the code that the wall then gets.
struct Neighbor {
    // From the wall to the corridor cell, the reverse of the keypad direction: corridor at +y
    // means that the wall lies towards -y, hence 2.
    Vector2Int offset;
    int code;
};

/// The sides first; a diagonal counts only when no side is corridor.
constexpr std::array<Neighbor, 8> kNeighbors{{{{0, 1}, 2},
                                              {{-1, 0}, 6},
                                              {{1, 0}, 4},
                                              {{0, -1}, 8},
                                              {{-1, 1}, 3},
                                              {{1, 1}, 1},
                                              {{-1, -1}, 9},
                                              {{1, -1}, 7}}};

/// Two corridor cells this far apart have a turn between them.
constexpr std::array<Vector2Int, 12> kAcrossATurn{{{1, 2},
                                                   {-1, -2},
                                                   {1, -2},
                                                   {-1, 2},
                                                   {2, 1},
                                                   {-2, 1},
                                                   {2, -1},
                                                   {-2, -1},
                                                   {2, 2},
                                                   {2, -2},
                                                   {-2, -2},
                                                   {-2, 2}}};

bool IsEmpty(const Region& area, Vector2Int cell) {
    return area.Inside(cell) && area[cell].Type == BlockingType::Empty;
}

void Pave(Region& area, Vector2Int cell) {
    area.Fill(cell.x, cell.y, BlockingType::Floor, 0);
}

void PaveAll(Region& area, const std::vector<Vector2Int>& cells, Paths& paths) {
    for (const Vector2Int cell : cells) {
        Pave(area, cell);
        paths.Add(cell);
    }
}

/// Walks the corridors depth first from `start`, and notes each cell that leads on to another.
void traverse(Vector2Int start, const Paths& paths, Paths& corners) {
    struct Visit {
        Vector2Int cell;
        // The index in kSteps to try when the walk comes back to this cell.
        std::size_t nextStep = 0;
    };

    CellSet entered{start};
    std::vector<Visit> stack{{start}};
    while (!stack.empty()) {
        Visit& visit = stack.back();
        if (visit.nextStep == kSteps.size()) {
            stack.pop_back();
            continue;
        }
        const Vector2Int next = visit.cell + kSteps[visit.nextStep++];
        if (paths.Contains(next) && entered.insert(next).second) {
            // Noted before push_back, which may move the stack's storage and leave `visit`
            // dangling. A dead end never gets here, so it is no corner.
            corners.Add(visit.cell);
            stack.push_back({next});
        }
    }
}

/// Decides what becomes of an empty cell that touches a corridor.
void check_empty(Region& area, const Paths& paths, Vector2Int cell) {
    const auto corridorAt = [&](Vector2Int offset) { return paths.Contains(cell + offset); };
    const auto wall = [&](int code) { area.Fill(cell.x, cell.y, BlockingType::Blocking, code); };
    const auto sides = std::ranges::count_if(kSteps, corridorAt);
    const bool left = corridorAt({-1, 0});
    const bool right = corridorAt({1, 0});

    // A cell paved here doesn't join paths, which add_wall is still looping over.
    if (sides > 2) {
        Pave(area, cell);
    } else if (sides < 2) {
        // The search finds one, because add_wall passes only cells that touch a corridor cell.
        wall(std::ranges::find_if(kNeighbors, corridorAt, &Neighbor::offset)->code);
    } else if (left != right) {
        wall(corridorAt({0, 1}) ? (left ? 17 : 11) : (left ? 16 : 15));
    } else if (!left) {
        // Corridor at both +y and -y: the cell stays empty and is only reported.
        Engine::EngineLog::Error(Format("channel left({0}, {1})", cell.x, cell.y));
    }
}

} // namespace

void remove_l_corner(Region& area, std::span<const Room> rooms, Paths& paths) {
    Paths corners;
    for (const Room& room : rooms) {
        for (const Room::DoorConfig& door : room.GetOpenDoors()) {
            traverse(room.OuterCell(door), paths, corners);
            corners.Remove(room.OuterCell(door));
        }
    }

    std::vector<Vector2Int> widened;
    for (const Vector2Int corner : corners) {
        for (const Vector2Int offset : kAcrossATurn) {
            if (!corners.Contains(corner + offset)) {
                continue;
            }
            // For corridor cells (0, 0), (0, 1), (0, 2) and (1, 2), all in corners, the pair (0,
            // 0) and (1, 2) paves (1, 0) when seen from the first and (1, 1) when seen from the
            // second.
            for (const Vector2Int step :
                 {Vector2Int{offset.x > 0 ? 1 : -1, 0}, Vector2Int{0, offset.y > 0 ? 1 : -1}}) {
                // The second test keeps the widened corridor from touching a room.
                if (IsEmpty(area, corner + step) && area[corner + step].IsWalkable(area)) {
                    widened.push_back(corner + step);
                }
            }
        }
    }
    PaveAll(area, widened, paths);
}

void remove_channel(Region& area, Paths& paths) {
    // PaveAll adds to paths, so the gaps wait until the loop over paths is done. A gap turns up
    // from both ends, and paving it twice does no more than once.
    std::vector<Vector2Int> gaps;
    for (const Vector2Int cell : paths) {
        for (const Vector2Int step : kSteps) {
            if (paths.Contains(cell + step * 2) && IsEmpty(area, cell + step)) {
                gaps.push_back(cell + step);
            }
        }
    }
    PaveAll(area, gaps, paths);
}

void remove_irregulars(Region& area, std::span<const Room> rooms, Paths& paths) {
    // Widening can leave a gap of one cell, so the gaps are closed afterwards.
    remove_l_corner(area, rooms, paths);
    remove_channel(area, paths);
}

void add_wall(Region& area, const Paths& paths) {
    for (const Vector2Int cell : paths) {
        for (const Neighbor& neighbor : kNeighbors) {
            // A cell that became a wall or floor is no longer empty, so its other corridor
            // neighbours pass it over.
            if (IsEmpty(area, cell + neighbor.offset)) {
                check_empty(area, paths, cell + neighbor.offset);
            }
        }
    }
}

bool find_circle(Vector2Int start, const Paths& paths) {
    CellSet reached{start};
    // Each cell with the one that it was reached from.
    std::deque<std::pair<Vector2Int, Vector2Int>> frontier{{start, start}};
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [cell, previous] = frontier.front();
        for (const Vector2Int step : kSteps) {
            const Vector2Int next = cell + step;
            if (next == previous || !paths.Contains(next)) {
                continue;
            }
            // Reached from a second side, so two ways lead here. A 2 x 2 block is enough: from (0,
            // 0), both (1, 0) and (0, 1) lead to (1, 1). Turns that were widened can therefore
            // count as loops too.
            if (!reached.insert(next).second) {
                return true;
            }
            frontier.emplace_back(next, cell);
        }
    }
    return false;
}

} // namespace Quarlow::G7::Scene::Map::Generator
