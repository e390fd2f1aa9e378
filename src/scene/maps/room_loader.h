#pragma once

#include "scene/maps/blocking_map_loader.h"
#include "scene/maps/tile_map_loader.h"

namespace Quarlow::G7::Scene::Map::Generator {

/// Reads room templates, one after another. A room's blocking map has one region, or the room as "inside" and
/// the area around it as "outside". The copies are those of the maps loaded last.
class RoomLoader {
public:
    struct Surroundings {
        /// Absent for a map of one region.
        std::optional<Grid<bool>> map;
        /// From the document's coordinates to those of `map`.
        Vector2Int offset;
    };

    /// The room, cropped to its points, with every door closed.
    Room LoadBlockingMap(const std::string& assetBundleName, const std::string& assetName);
    Grid<bool> CopyBlockingMapTo() const { return RoomRegion().map; }
    Surroundings CopySurroundingMapTo() const;

    Grid<MapLoader::TileName> LoadTileMap(const std::string& assetBundleName, const std::string& assetName);
    Grid<MapLoader::TileName> CopyTileMapTo() const { return tileMapLoader_.CopyTo(); }

private:
    using RegionInfo = MapLoader::BlockingMapLoader::RegionInfo;

    const RegionInfo& RoomRegion() const;
    const RegionInfo& RegionNamed(std::string_view name) const;

    MapLoader::BlockingMapLoader blockingMapLoader_{true};
    MapLoader::TileMapLoader tileMapLoader_{true};
};

} // namespace Quarlow::G7::Scene::Map::Generator
