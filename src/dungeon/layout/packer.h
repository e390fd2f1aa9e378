#pragma once

#include "base/random.h"
#include "dungeon/layout/room.h"

#include <span>
#include <vector>

namespace Quarlow::G7::Scene::Map::Generator {

/// Scatters rooms over a map.
class Packer {
public:
    /// `mininterval` is the least number of free cells between rooms, and between a room and the map's edges.
    explicit Packer(int mininterval);

    /// Moves every room to a random place, and leaves the list sorted by area, smallest first. Raises
    /// `ArgumentOutOfRange` when a room alone does not fit, `InvalidOperation` when all together do not, and
    /// `OperationCancelled` when the application is asked to quit while it tries.
    void pack(std::vector<Room>& rooms, int width, int height);

    /// Whether fewer than `gap` free cells lie between the rectangles, on both axes.
    static bool overlap(RectInt lhs, RectInt rhs, int gap);

private:
    class PlacedRooms;

    bool TryPlaceAll(std::span<Room> rooms, Vector2Int mapSize, PlacedRooms& placed);
    bool TryPlace(Room& room, Vector2Int mapSize, PlacedRooms& placed);

    Random random_;
    int mininterval_;
};

} // namespace Quarlow::G7::Scene::Map::Generator
