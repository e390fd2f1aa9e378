#include "dungeon/drivers/tile_steps.h"

#include "base/parse.h"
#include "dungeon/instantiation/placement.h"

#include <algorithm>

namespace Quarlow::G7::Scene {
namespace {

class TileIds {
public:
    constexpr TileIds(std::initializer_list<int> ids) {
        for (const int id : ids) {
            bits_ |= 1U << id;
        }
    }

    constexpr bool Contains(int id) const {
        return id >= 0 && id <= Map::kLastTile && (bits_ >> id & 1) != 0;
    }

private:
    std::uint32_t bits_ = 0;
};

struct Neighbours {
    int tile;
    /// Those to which it may lead at all.
    TileIds legal;
    /// Of these it reaches none by a step right or down, and any by a step left or up.
    TileIds behind;
    /// The corner that it leads to in every direction.
    int partner = kNoTile;
};

constexpr Neighbours kNeighbours[] = {
    {1, {2, 3, 4, 5, 7, 11}, {}, 11},
    {2, {1, 2, 3, 5, 11, 17}, {1, 17}},
    {3, {1, 2, 5, 6, 9, 17}, {1}, 17},
    {4, {1, 4, 5, 7, 11, 15}, {1, 15}},
    {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16, 17}, {}},
    {6, {3, 5, 6, 9, 16, 17}, {1, 3, 4, 16}},
    {7, {1, 4, 5, 8, 9, 15}, {1, 4}, 15},
    {8, {5, 7, 8, 9, 15, 16}, {2, 7, 16}},
    {9, {3, 5, 6, 7, 8, 16}, {3, 6, 7, 8, 16}, 16},
    {11, {1, 2, 4, 5, 15, 17}, {2, 4, 15, 17}, 1},
    {15, {4, 5, 7, 8, 11, 16}, {8, 16}, 7},
    {16, {5, 6, 8, 9, 15, 17}, {}, 9},
    {17, {2, 3, 5, 6, 11, 16}, {1, 3, 6, 16}, 3},
};

} // namespace

int TileIdOf(std::string_view tileName) {
    return tileName.size() < 2 ? kNoTile
                               : TryParse<int>(tileName.substr(tileName.size() - 2)).value_or(kNoTile);
}

bool TilesAllowStep(int from, int to, Vector2Int step) {
    const auto* neighbours = std::ranges::find(kNeighbours, from, &Neighbours::tile);
    if (neighbours == std::end(kNeighbours) || !neighbours->legal.Contains(to)) {
        return false;
    }
    // Only the straight edges and the path may lie beside their own kind.
    if (to == neighbours->partner || to == from || from == Map::kFloorTile || to == Map::kFloorTile) {
        return true;
    }
    const bool backwards = step.x < 0 || step.y < 0;
    return neighbours->behind.Contains(to) == backwards;
}

} // namespace Quarlow::G7::Scene
