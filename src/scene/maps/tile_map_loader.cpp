#include "scene/maps/tile_map_loader.h"

#include "scene/maps/map_values.h"
#include "scene/maps/map_xml.h"

namespace Quarlow::G7::Scene::MapLoader {

Grid<TileName> TileMapLoader::CopyTo() const {
    if (map_.Width() == 0) {
        throw InvalidOperation("no tile map is loaded");
    }
    return Grid<TileName>::Generate(map_.Width(), map_.Height(),
                                    [this](Vector2Int cell) { return map_[cell].Type; });
}

void TileMapLoader::Parse(std::string_view document) {
    const auto map = ReadMapXml<TileMapType>(RootElementType(), document);
    SetName(map.Name.value_or(""));
    SetSize(SizeOf(map.Size));
    for (const TileRegionType& region : Required(map.Region, "Region")) {
        LoadRegion(region);
    }
}

void TileMapLoader::LoadRegion(const TileRegionType& region) {
    std::vector<Vector2Int> cells;
    for (const TilePointType& point : Required(region.Point, "Point")) {
        cells.push_back(CellOf(point.Position));
    }
    const RectInt box = shrinkToFit_ ? CropBox(cells) : RectInt{0, 0, Width(), Height()};
    SetSize(box.Size());

    map_ = Grid<TileInfo>(box.width, box.height);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TilePointType& point = region.Point[i];
        map_[cells[i] - box.Min()] = {point.Type,
                                      point.GroundType ? IntegerOf(point.GroundType, "GroundType") : 0};
    }
}

} // namespace Quarlow::G7::Scene::MapLoader
