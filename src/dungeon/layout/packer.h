#pragma once

#include "base/random.h"
#include "dungeon/layout/room.h"

#include <span>

namespace Quarlow::G7::Scene::Map::Generator {

/// Scatters rooms over a map.
class Packer {
public:
    /// `mininterval` is the least number of free cells between rooms, and between a room and the map's edges.
    explicit Packer(int mininterval);

    /// Moves every room to a random place, and leaves the list sorted by area, smallest first. Raises
    /// `ArgumentOutOfRange` when a room alone does not fit, and `InvalidOperation` when all together do not.
    void pack(std::vector<Room>& rooms, int width, int height);

    /// Whether fewer than `gap` free cells lie between the rectangles, on both axes.
    static bool overlap(RectInt lhs, RectInt rhs, int gap);

private:
    bool TryPlaceAll(std::span<Room> rooms, Vector2Int mapSize);
    bool TryPlace(Room& room, std::span<const Room> placed, Vector2Int mapSize);

    Random random_;
    int mininterval_;
};

} // namespace Quarlow::G7::Scene::Map::Generator
