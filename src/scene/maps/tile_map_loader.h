#pragma once

#include "base/grid.h"
#include "scene/maps/map_loader.h"
#include "scene/maps/map_records.h"

namespace Quarlow::G7::Scene::MapLoader {

/// Absent for a cell without a tile.
using TileName = std::optional<std::string>;

struct TileInfo {
    TileName Type;
    /// The kind of ground, which picks the footstep sound.
    int GroundType = 0;
};

/// Loads the tile of each cell. Of several regions only the last is kept.
class TileMapLoader final : public IMapLoader<TileInfo> {
public:
    /// `shrinkToFit` crops the map to the region's points.
    explicit TileMapLoader(bool shrinkToFit) : IMapLoader("TileMapType"), shrinkToFit_(shrinkToFit) {}

    TileInfo operator[](Vector2Int cell) const override { return map_[cell]; }
    /// A new grid of the tiles' names.
    Grid<TileName> CopyTo() const;

private:
    void Parse(std::string_view document) override;
    void LoadRegion(const TileRegionType& region);

    Grid<TileInfo> map_;
    bool shrinkToFit_;
};

} // namespace Quarlow::G7::Scene::MapLoader
