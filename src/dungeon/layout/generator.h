#pragma once

#include "base/ordered_map.h"
#include "dungeon/layout/delaunay.h"
#include "dungeon/layout/region.h"
#include "dungeon/layout/room.h"

#include <vector>

namespace Quarlow::G7::Scene::Map::Generator {

class MazeGenerator;

/// Lays out a dungeon: scatters copies of room templates, links them along a minimum spanning tree of their
/// Delaunay triangulation, carves a corridor for each link and walls the corridors in. Fewer than three rooms
/// get no corridor.
class Generator {
public:
    /// Room templates, each with its number of copies.
    using RoomCounts = OrderedMap<Room, int>;

    /// Two rooms that a corridor joins, by ID.
    struct Link {
        int child;
        int parent;
    };

    /// A size of 0 x 0 cells is worked out from the templates. An interval below 3 may leave rooms
    /// unconnected, and one below 2 may put a corridor's start off the map, which raises.
    Generator(int width, int height, int mininterval, RoomCounts config);

    /// After an error the layout is incomplete, and must not be used.
    void Generate();

    const RoomCounts& Config() const { return config_; }
    /// The size that was given, or else the largest that `Generate` can work out from the templates, the
    /// rooms lying as far apart as they may.
    Vector2Int LargestSize() const;
    const Region& Area() const { return area_; }
    /// In the order of their IDs.
    const std::vector<Room>& Rooms() const { return rooms_; }
    const std::vector<Link>& Links() const { return links_; }

    /// Of edges between the least corners of placed rooms, those whose rooms have doors on the sides where a
    /// corridor would leave them. Raises `InvalidOperation` for a room without any door.
    std::vector<DelaunayTriangulation::Edge>
    filter_edges(std::vector<DelaunayTriangulation::Edge> edges) const;

private:
    void ChooseSize();
    void pack_enlarged_rooms();
    /// Raises `KeyNotFound` when no room has that least corner.
    const Room& find_room(Vector2Int corner) const;
    std::vector<Link> gen_edges() const;
    /// Returns the corridor's cells.
    std::vector<Vector2Int> connect_doors(Room& lhs, Room& rhs, MazeGenerator& carver);

    Vector2Int size_;
    int mininterval_;
    RoomCounts config_;
    Region area_;
    std::vector<Room> rooms_;
    std::vector<Link> links_;
};

} // namespace Quarlow::G7::Scene::Map::Generator
