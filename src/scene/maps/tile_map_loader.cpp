/*
 * Loads the tiles of a map into a sparse table and serves them by cell or as a full grid. `Parse`
 * reads the document and passes its regions to `LoadRegion`, which sets the size and the tiles
 * together, so that lookups are checked against the grid the tiles lie in.
 */
#include "scene/maps/tile_map_loader.h"

#include "scene/maps/map_values.h"
#include "scene/maps/map_xml.h"

namespace Quarlow::G7::Scene::MapLoader {

TileInfo TileMapLoader::operator[](Vector2Int cell) const {
    CheckInside(cell, {Width(), Height()});
    const auto found = tiles_.find(cell);
    // A cell inside the map that no point names gives a default tile, not an error.
    return found == tiles_.end() ? TileInfo() : found->second;
}

Grid<TileName> TileMapLoader::CopyTo() const {
    if (Width() == 0) {
        throw InvalidOperation("no tile map is loaded");
    }
    Grid<TileName> names(Width(), Height());
    for (const auto& [cell, tile] : tiles_) {
        names[cell] = tile.Type;
    }
    return names;
}

void TileMapLoader::Parse(std::string_view document) {
    // Read before anything is cleared, so broken XML leaves the earlier map in place.
    const auto map = ReadMapXml<TileMapType>(RootElementType(), document);
    tiles_.clear();
    SetName(map.Name.value_or(""));
    SetSize(SizeOf(map.Size));
    for (const TileRegionType& region : Required(map.Region, "Region")) {
        // Each region replaces the tiles and size of the one before, so the last one stays.
        LoadRegion(region);
    }
}

void TileMapLoader::LoadRegion(const TileRegionType& region) {
    std::vector<Vector2Int> cells;
    for (const TilePointType& point : Required(region.Point, "Point")) {
        cells.push_back(CellOf(point.Position));
    }
    // Points from (3, 2) to (5, 6) crop to the box {3, 2, 3, 5}, and (5, 6) becomes cell (2, 4).
    // Without cropping, cells keep their coordinates and must lie within the map's size.
    const RectInt box = shrinkToFit_ ? CropBox(cells) : RectInt{0, 0, Width(), Height()};
    CheckedCellCount(box.width, box.height);
    SetSize(box.Size());

    tiles_.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TilePointType& point = region.Point[i];
        const Vector2Int cell = cells[i] - box.Min();
        CheckInside(cell, box.Size());
        // Of two points on one cell, the later wins. A missing ground type counts as 0, but a
        // malformed one raises.
        tiles_.insert_or_assign(
            cell, TileInfo{point.Type, point.GroundType ? IntegerOf(point.GroundType, "GroundType") : 0});
    }
}

} // namespace Quarlow::G7::Scene::MapLoader
