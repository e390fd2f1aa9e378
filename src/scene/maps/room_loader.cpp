/*
 * Builds rooms and their surroundings from the maps held by two loaders, one for blocking and one
 * for tiles. Loading replaces what the copy methods return, so copies of an earlier room must be
 * taken before the next load. The two loaders are independent: nothing here checks that their maps
 * belong to the same room.
 */
#include "scene/maps/room_loader.h"

#include "base/format.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::Generator {

Room RoomLoader::LoadBlockingMap(const std::string& assetBundleName, const std::string& assetName) {
    blockingMapLoader_.Load(assetBundleName, assetName);
    const RegionInfo& region = RoomRegion();
    Room room;
    room.Area = {region.x, region.y, region.width, region.height};
    room.Type = blockingMapLoader_.Name();
    for (const Room::DoorConfig& door : region.doorcfg) {
        room.AddDoor(door);
    }
    return room;
}

RoomLoader::Surroundings RoomLoader::CopySurroundingMapTo() const {
    if (blockingMapLoader_.Regions().size() == 1) {
        return {};
    }
    const RegionInfo& region = RegionNamed("outside");
    // The offset undoes the region's position: with "outside" at (-2, -3) it is (2, 3), so the
    // document's cell (0, 0) is cell (2, 3) of the grid.
    return {region.map, {-region.x, -region.y}};
}

Grid<MapLoader::TileName> RoomLoader::LoadTileMap(const std::string& assetBundleName,
                                                  const std::string& assetName) {
    tileMapLoader_.Load(assetBundleName, assetName);
    return CopyTileMapTo();
}

const RoomLoader::RegionInfo& RoomLoader::RoomRegion() const {
    const std::vector<RegionInfo>& regions = blockingMapLoader_.Regions();
    // A lone region is the room whatever its name. Before any load there are no regions, and the
    // search by name raises.
    return regions.size() == 1 ? regions.front() : RegionNamed("inside");
}

const RoomLoader::RegionInfo& RoomLoader::RegionNamed(std::string_view name) const {
    const std::vector<RegionInfo>& regions = blockingMapLoader_.Regions();
    const auto found = std::ranges::find(regions, name, &RegionInfo::Name);
    if (found == regions.end()) {
        throw InvalidOperation(Format("room map {0:q} has no region {1:q}", blockingMapLoader_.Name(), name));
    }
    return *found;
}

} // namespace Quarlow::G7::Scene::Map::Generator
