#pragma once

#include "dungeon/instantiation/placement.h"
#include "dungeon/layout/generator.h"
#include "scene/maps/tile_map_loader.h"
#include "scene/walking/blocked_areas.h"

namespace Quarlow::G7::Scene {

/// A kind of room, whose maps are "<name>_block" and "<name>_tile", and how many of it a dungeon gets.
struct RoomOrder {
    std::string bundle;
    std::string name;
    int copies = 1;
};

using RoomConfig = std::vector<RoomOrder>;

/// The room templates that a driver has loaded, with their maps. It only grows.
class RoomLibrary {
public:
    /// Loads the rooms that it lacks, and has the instantiators load the objects of all rooms, their doors
    /// and the ground. After an error, the next call loads whatever is still missing.
    void LoadTemplates(const RoomConfig& config);

    const Map::Generator::Generator::RoomCounts& Templates() const { return templates_; }
    const BlockingMaps& Blocking() const { return blockingMaps_; }

    /// Where one can walk in a dungeon of these rooms: on corridors, on their walls, and as each room says.
    Grid<bool> combine_blocking_maps(const Map::Generator::Generator& layout) const;
    /// The tile that a placed room shows at a map cell, its open doors taken into account.
    MapLoader::TileName TileAt(const Map::Generator::Room& room, Vector2Int cell) const;

private:
    void LoadRoom(const RoomOrder& order);

    Map::Generator::Generator::RoomCounts templates_;
    BlockingMaps blockingMaps_;
    OrderedMap<std::string, Grid<MapLoader::TileName>> tileMaps_;
    Map::TemplatePaths paths_;
};

} // namespace Quarlow::G7::Scene
