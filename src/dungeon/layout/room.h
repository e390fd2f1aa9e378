#pragma once

#include "base/enum_names.h"
#include "base/math/rect.h"
#include "base/ordered_map.h"
#include "core/vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::G7::Scene::Map::Generator {

/// A room template, or a copy of one that is placed in a dungeon.
class Room {
public:
    /// The side on which a door lies, and so the way out of the room: -y, +x, -x, +y.
    enum class Direction { T, R, L, B };

    friend constexpr auto EnumNames(Direction) {
        return Enumerators<Direction::T, Direction::R, Direction::L, Direction::B>();
    }

    /// Tile names by cell, relative to the room's least corner. A name may be empty.
    using Tiles = OrderedMap<Vector2Int, std::string>;

    struct DoorConfig {
        /// The tile at the centre of an open door.
        static constexpr std::string_view PathTile = "firstscene_map_ground_05";

        /// Relative to the room's least corner.
        Vector2Int center;
        Direction dir = Direction::T;
        /// The tiles that the door's corners get when it is open.
        Tiles corners;

        bool operator==(const DoorConfig& other) const { return center == other.center && dir == other.dir; }
    };

    /// Its cells on the map. A template's lie where its map file has them.
    RectInt Area;
    /// Its index among the dungeon's rooms; 0 in a template.
    int ID = 0;
    /// The template's name.
    std::string Type;

    Room Clone() const { return *this; }

    /// Adds a closed door, unless it has one with that centre and side.
    void AddDoor(const DoorConfig& door);
    /// Opens the first door with that centre, whatever its side.
    void OpenDoor(Direction side, Vector2Int center);

    std::vector<DoorConfig> GetAllDoors() const;
    std::vector<DoorConfig> GetOpenDoors() const;
    bool HasDoor(Direction side) const;
    /// The centre of the first door on that side, or (-1, -1).
    Vector2Int GetDoor(Direction side) const;
    /// The map cell just outside a door.
    Vector2Int OuterCell(const DoorConfig& door) const;

    /// The tiles that open doors lay over the template's. Raises `DuplicateKey` when doors share a cell.
    Tiles GetReplaceTiles() const;

    /// Doors take no part.
    bool operator==(const Room& other) const {
        return Area == other.Area && ID == other.ID && Type == other.Type;
    }

private:
    struct Door {
        DoorConfig config;
        bool open = false;
    };

    const DoorConfig* FirstDoor(Direction side) const;

    std::vector<Door> doors_;
};

struct ExtensionClass {
    /// The next cell in that direction.
    static Vector2Int Advance(Vector2Int cell, Room::Direction dir);
};

} // namespace Quarlow::G7::Scene::Map::Generator

template <>
struct std::hash<Quarlow::G7::Scene::Map::Generator::Room> {
    std::size_t operator()(const Quarlow::G7::Scene::Map::Generator::Room& room) const {
        return static_cast<std::size_t>(room.ID);
    }
};
