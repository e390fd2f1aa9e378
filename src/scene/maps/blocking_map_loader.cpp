/*
 * Reads a blocking map from XML into regions, each with a grid of flags and a list of doors.
 * `Parse` starts from nothing and calls `load_region` for each region, which settles the box
 * through `BoxOf`, then fills the grid and converts the doors relative to that box. Lookups
 * combine the regions: a cell is true only if it is true in every one of them.
 */
#include "scene/maps/blocking_map_loader.h"

#include "base/format.h"
#include "scene/maps/map_values.h"
#include "scene/maps/map_xml.h"

#include <algorithm>

namespace Quarlow::G7::Scene::MapLoader {
namespace {

using Map::Generator::Room;

// Cells become relative to the region's box, as its points do: a door centred at (12, 7) in a box
// at (10, 5) is stored at (2, 2).
Room::DoorConfig DoorOf(const BlockingRegionDoorType& door, Vector2Int origin) {
    Room::DoorConfig config{CellOf(Required(door.Center, "Center")) - origin,
                            static_cast<Room::Direction>(door.Direction)};
    for (const DoorPointType& corner : Required(door.Corners, "Corners")) {
        config.corners.Add(CellOf(corner) - origin, corner.TileType.value_or(""));
    }
    return config;
}

} // namespace

bool BlockingMapLoader::operator[](Vector2Int cell) const {
    // `all_of` is true for an empty range, so without this check every cell would read as true
    // before a map is loaded.
    if (regions_.empty()) {
        throw InvalidOperation("no blocking map is loaded");
    }
    return std::ranges::all_of(regions_, [cell](const RegionInfo& region) { return region.map[cell]; });
}

Grid<bool> BlockingMapLoader::CopyTo() const {
    return Grid<bool>::Generate(Width(), Height(), [this](Vector2Int cell) { return (*this)[cell]; });
}

void BlockingMapLoader::Parse(std::string_view document) {
    const auto map = ReadMapXml<BlockingMapType>(RootElementType(), document);
    // Set before the regions are loaded, because a region without a name takes the map's.
    SetName(map.Name.value_or(""));
    SetSize(SizeOf(map.Size));
    regions_.clear();
    cells_ = 0;
    for (const BlockingRegionType& region : Required(map.Region, "Region")) {
        load_region(region);
    }
}

void BlockingMapLoader::load_region(const BlockingRegionType& region) {
    const RectInt box = BoxOf(region);
    // Counted before the grid is allocated, so an oversized document is refused before it takes
    // the memory. The total runs over all regions, so several that would each fit can still be too
    // much together.
    cells_ += static_cast<std::int64_t>(CheckedCellCount(box.width, box.height));
    if (cells_ > kMaxGridCells) {
        throw FormatError(Format("the regions of a blocking map cannot have more than {0} x {0} cells in all",
                                 kMaxGridSide));
    }
    RegionInfo info{region.name.empty() ? Name() : region.name, box.x, box.y, box.width, box.height};
    // Cells that no point mentions stay true. A point with a nonzero type makes its cell false,
    // and of several points for one cell the last counts.
    info.map = Grid<bool>(box.width, box.height, true);
    for (const BlockingPointType& point : region.Point) {
        info.map[CellOf(point) - box.Min()] = !point.Type;
    }
    for (const BlockingRegionDoorType& door : region.Door) {
        info.doorcfg.push_back(DoorOf(door, box.Min()));
    }
    regions_.push_back(std::move(info));
}

RectInt BlockingMapLoader::BoxOf(const BlockingRegionType& region) const {
    // The region named "outside" keeps its declared box even when the others are shrunk. A shrunk
    // box comes from the points alone; doors have no part in it.
    if (!shrinkToFit_ || region.name == "outside") {
        const Vector2Int origin = CellOf(region.Position);
        const Vector2Int size = SizeOf(region.Size);
        return {origin.x, origin.y, size.x, size.y};
    }
    std::vector<Vector2Int> cells;
    for (const BlockingPointType& point : region.Point) {
        cells.push_back(CellOf(point));
    }
    return CropBox(cells);
}

} // namespace Quarlow::G7::Scene::MapLoader
