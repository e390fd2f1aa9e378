/*
 * Keeps a room's doors, each closed until OpenDoor finds it by its centre, and derives from the
 * open ones the tiles that replace the template's. Door centres and corner cells count from the
 * room's least corner, and OuterCell turns a centre into a map position. When several doors fit a
 * search, the first one added wins.
 */
#include "dungeon/layout/room.h"

#include "base/format.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::Generator {

void Room::AddDoor(const DoorConfig& door) {
    // Equality ignores the corners, so a second door with the same centre and side is dropped even
    // if its corner tiles differ.
    if (std::ranges::find(doors_, door, &Door::config) == doors_.end()) {
        doors_.push_back({door});
    }
}

void Room::OpenDoor(Direction /*side*/, Vector2Int center) {
    const auto door = std::ranges::find(doors_, center, [](const Door& each) { return each.config.center; });
    // A centre that no door has changes nothing.
    if (door != doors_.end()) {
        door->open = true;
    }
}

std::vector<Room::DoorConfig> Room::GetAllDoors() const {
    std::vector<DoorConfig> configs;
    for (const Door& door : doors_) {
        configs.push_back(door.config);
    }
    return configs;
}

std::vector<Room::DoorConfig> Room::GetOpenDoors() const {
    std::vector<DoorConfig> configs;
    for (const Door& door : doors_) {
        if (door.open) {
            configs.push_back(door.config);
        }
    }
    return configs;
}

const Room::DoorConfig* Room::FirstDoor(Direction side) const {
    const auto door = std::ranges::find(doors_, side, [](const Door& each) { return each.config.dir; });
    // Points into doors_, so it holds only until a door is added.
    return door == doors_.end() ? nullptr : &door->config;
}

bool Room::HasDoor(Direction side) const {
    return FirstDoor(side) != nullptr;
}

Vector2Int Room::GetDoor(Direction side) const {
    const DoorConfig* door = FirstDoor(side);
    return door ? door->center : Vector2Int{-1, -1};
}

Vector2Int Room::OuterCell(const DoorConfig& door) const {
    // With Area.Min() at (10, 5), a T door centred on (3, 0) leads to (13, 4).
    return ExtensionClass::Advance(Area.Min() + door.center, door.dir);
}

Room::Tiles Room::GetReplaceTiles() const {
    Tiles tiles;
    for (const DoorConfig& door : GetOpenDoors()) {
        tiles.Add(door.center, std::string(DoorConfig::PathTile));
        for (const auto& [cell, tile] : door.corners) {
            tiles.Add(cell, tile);
        }
    }
    return tiles;
}

Vector2Int ExtensionClass::Advance(Vector2Int cell, Room::Direction dir) {
    switch (dir) {
    case Room::Direction::T:
        return {cell.x, cell.y - 1};
    case Room::Direction::R:
        return {cell.x + 1, cell.y};
    case Room::Direction::L:
        return {cell.x - 1, cell.y};
    case Room::Direction::B:
        return {cell.x, cell.y + 1};
    }
    // Only a value cast from outside the enumerators gets here.
    throw ArgumentOutOfRange(Format("dir: {0} is no direction", static_cast<int>(dir)));
}

} // namespace Quarlow::G7::Scene::Map::Generator
