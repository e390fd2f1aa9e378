/*
 * Turns walkability grids into few rectangles, and splits a rectangle around a hole. Vertical runs
 * of blocked cells are found column by column and widened while the next column repeats them; for
 * a dungeon, the result for each room's template is then shifted to the room's place. The
 * functions keep no state between calls.
 */
#include "scene/walking/blocked_areas.h"

namespace Quarlow::G7::Scene {
namespace {

// Zero when the start cell is walkable. The height is tested before the cell is read, so a run may
// end at the map's edge.
int BlockedRunLength(const Grid<bool>& map, Vector2Int start) {
    int y = start.y;
    while (y < map.Height() && !map(start.x, y)) {
        ++y;
    }
    return y - start.y;
}

} // namespace

std::vector<RectInt> MergeInTemplate(const Grid<bool>& blockingMap) {
    std::vector<RectInt> blocks;
    // For each row, the newest block that starts in it.
    std::vector<std::optional<std::size_t>> newest(static_cast<std::size_t>(blockingMap.Height()));
    for (int x = 0; x < blockingMap.Width(); ++x) {
        for (int y = 0; y < blockingMap.Height(); ++y) {
            const int length = BlockedRunLength(blockingMap, {x, y});
            if (length == 0) {
                continue;
            }
            // Holds an index and not a pointer, since `blocks` may reallocate as it grows.
            std::optional<std::size_t>& partner = At(newest, y);
            // The partner must end right where this column begins and be as tall. With rows 1 and
            // 2 blocked in columns 0 and 1, {0, 1, 1, 2} has its `XMax` at 1 and grows to {0, 1,
            // 2, 2}.
            if (partner && blocks[*partner].XMax() == x && blocks[*partner].height == length) {
                ++blocks[*partner].width;
            } else {
                partner = blocks.size();
                blocks.push_back({x, y, 1, length});
            }
            // Lands on the cell that ended the run, which is walkable or past the edge, so the
            // loop's own increment may skip it.
            y += length;
        }
    }
    return blocks;
}

std::vector<RectInt> CollectBlockings(std::span<const Map::Generator::Room> rooms,
                                      const BlockingMaps& templates,
                                      std::span<const Vector2Int> blockingProps) {
    std::vector<RectInt> blocks;
    for (const Map::Generator::Room& room : rooms) {
        for (const RectInt& block : MergeInTemplate(templates.At(room.Type))) {
            // Template cells count from the room's corner, while props are in dungeon cells
            // already.
            blocks.push_back({block.x + room.Area.x, block.y + room.Area.y, block.width, block.height});
        }
    }
    for (const Vector2Int cell : blockingProps) {
        blocks.push_back({cell.x, cell.y, 1, 1});
    }
    return blocks;
}

std::vector<Rect> Remainders(const Rect& whole, const Rect& hole) {
    if (whole == hole) {
        return {};
    }
    const float left = hole.x - whole.x;
    const float right = whole.XMax() - hole.XMax();
    const float below = hole.y - whole.y;
    const float above = whole.YMax() - hole.YMax();
    if (left == 0) {
        return {{hole.XMax(), whole.y, right, whole.height},
                {hole.x, whole.y, hole.width, below},
                {hole.x, hole.YMax(), hole.width, above}};
    }
    // For a whole of {0, 0, 4, 3} and a hole of {1, 1, 2, 1}, this gives {0, 2, 4, 1}, {0, 1, 1,
    // 1}, {3, 1, 1, 1} and {0, 0, 4, 1}: 10 of the 12 units, without overlap.
    std::vector<Rect> pieces{{whole.x, hole.YMax(), whole.width, above},
                             {whole.x, hole.y, left, hole.height},
                             {hole.XMax(), hole.y, right, hole.height}};
    if (below != 0) {
        pieces.push_back({whole.x, whole.y, whole.width, below});
    }
    return pieces;
}

} // namespace Quarlow::G7::Scene
