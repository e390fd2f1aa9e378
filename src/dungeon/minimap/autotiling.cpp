/*
 * Turns a road cell's surroundings into a shape value, and that value into a sprite and a
 * rotation.
 */
#include "dungeon/minimap/autotiling.h"

#include "base/format.h"

#include <array>
#include <bit>

namespace Quarlow::G7::Scene::MiniMap {
namespace {

/// What each sprite shows unturned.
constexpr std::array<std::uint8_t, kSpritesPerTileSet> kUprightValues{0,  1,  5,  7,  17,  21,  23, 29,
                                                                      31, 85, 87, 95, 119, 127, 255};

// Clockwise, so that each side and the next one enclose the diagonal between them.
constexpr std::array<Vector2Int, 4> kSides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

} // namespace

int ShapeValue(const Grid<bool>& roads, Vector2Int cell) {
    const auto isRoad = [&](Vector2Int step) { return roads.Contains(cell + step) && roads[cell + step]; };
    int value = 0;
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const Vector2Int side = kSides[i];
        const Vector2Int next = kSides[(i + 1) % kSides.size()];
        if (isRoad(side)) {
            const bool corner = isRoad(next) && isRoad(side + next);
            // Bit 2i is the side and bit 2i + 1 the diagonal after it: roads above, right and
            // between them give 3 + 4 = 7.
            value |= (corner ? 0b11 : 0b01) << (2 * i);
        }
    }
    return value;
}

TileShape ShapeOf(int value) {
    for (int quarters = 0; quarters < 4; ++quarters) {
        for (int sprite = 0; sprite < kSpritesPerTileSet; ++sprite) {
            // Two bits are one quarter clockwise: 28 is 7 turned once, so it gets sprite 3 at -90
            // degrees.
            if (std::rotl(At(kUprightValues, sprite), 2 * quarters) == value) {
                return {sprite, static_cast<float>(-90 * quarters)};
            }
        }
    }
    throw KeyNotFound(Format("no tile has the shape value {0}", value));
}

} // namespace Quarlow::G7::Scene::MiniMap
