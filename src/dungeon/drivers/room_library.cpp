/*
 * Keeps the walkable map, the tile map and the template paths of each kind of room, and answers
 * questions about placed rooms from them. `LoadTemplates` has to come first, because the lookups
 * expect the type of every room in a layout to be present. The maps use a room's own coordinates,
 * so a map cell is first reduced by the room's least corner.
 */
#include "dungeon/drivers/room_library.h"

#include "base/format.h"
#include "dungeon/instantiation/instantiation.h"
#include "scene/maps/room_loader.h"

namespace Quarlow::G7::Scene {
namespace {

using Map::kSceneObjectBundle;
using Map::Generator::Room;

/// The name is "bundle;asset", or just an asset of the scene objects' bundle.
Map::TemplatePath CornerTilePath(const std::string& name) {
    const std::size_t split = name.find(';');
    if (split == std::string::npos) {
        return {kSceneObjectBundle, name};
    }
    // Whatever follows a second semicolon is dropped: "a;b;c" gives bundle "a" and asset "b".
    const std::string rest = name.substr(split + 1);
    return {name.substr(0, split), rest.substr(0, rest.find(';'))};
}

// Tile 1 becomes "firstscene_map_ground_01"; 12 to 14 are left out. Entries that are already there
// stay, so this may run at every load.
void add_corner_tile_paths(Map::TemplatePaths& paths) {
    for (int tile = 1; tile <= Map::kLastTile; ++tile) {
        if (tile < 12 || tile > 14) {
            paths.TryAdd(std::to_string(tile),
                         {kSceneObjectBundle, Format("firstscene_map_ground_{0:00}", tile)});
        }
    }
    // Needs the loop's entry for the floor tile, whose object the path tile shares.
    paths.TryAdd(std::string(Room::DoorConfig::PathTile), paths.At(std::to_string(Map::kFloorTile)));
}

} // namespace

void RoomLibrary::LoadTemplates(const RoomConfig& config) {
    for (const RoomOrder& order : config) {
        // A known room is skipped together with its count, so a later order for other `copies`
        // changes nothing.
        if (!blockingMaps_.Contains(order.name)) {
            LoadRoom(order);
        }
    }
    add_corner_tile_paths(paths_);
    Map::Instantiation::Instantiation::LoadTemplates(paths_);
}

void RoomLibrary::LoadRoom(const RoomOrder& order) {
    Map::Generator::RoomLoader loader;
    const Room room = loader.LoadBlockingMap(order.bundle, order.name + "_block");
    Grid<MapLoader::TileName> tiles = loader.LoadTileMap(order.bundle, order.name + "_tile");

    // Both maps are loaded before the library changes, so that a failed load leaves no trace of
    // the room and is tried again.
    blockingMaps_.Add(room.Type, loader.CopyBlockingMapTo());
    tileMaps_.Add(room.Type, std::move(tiles));
    templates_.Add(room, order.copies);
    paths_.Set(room.Type, {kSceneObjectBundle, order.name});
    for (const Room::DoorConfig& door : room.GetAllDoors()) {
        for (const auto& [cell, tile] : door.corners) {
            if (!tile.empty()) {
                paths_.TryAdd(tile, CornerTilePath(tile));
            }
        }
    }
}

Grid<bool> RoomLibrary::combine_blocking_maps(const Map::Generator::Generator& layout) const {
    const Map::Generator::Region& area = layout.Area();
    return Grid<bool>::Generate(area.Width(), area.Height(), [&](Vector2Int cell) {
        if (area[cell].Type != Map::Generator::BlockingType::Room) {
            return area[cell].Type != Map::Generator::BlockingType::Empty;
        }
        const Room& room = At(layout.Rooms(), area[cell].Index);
        // For a room whose least corner is (10, 4), map cell (12, 5) reads (2, 1).
        return blockingMaps_.At(room.Type)[cell - room.Area.Min()];
    });
}

MapLoader::TileName RoomLibrary::TileAt(const Room& room, Vector2Int cell) const {
    const Vector2Int local = cell - room.Area.Min();
    // Replacements belong to the placed room, while the tile map is shared by its type, so they
    // are asked first.
    if (std::optional<std::string> replacement = room.GetReplaceTiles().Take(local)) {
        return replacement;
    }
    const Grid<MapLoader::TileName>& tiles = tileMaps_.At(room.Type);
    return tiles.Contains(local) ? tiles[local] : std::nullopt;
}

} // namespace Quarlow::G7::Scene
