#pragma once

#include "base/grid.h"
#include "base/ordered_table.h"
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

/// Loads the tile of each cell. Of several regions only the last is kept. Only the cells that a point names
/// are stored, so a load costs what its points do, whatever size the map declares.
class TileMapLoader final : public IMapLoader<TileInfo> {
public:
    /// `shrinkToFit` crops the map to the region's points.
    explicit TileMapLoader(bool shrinkToFit) : IMapLoader("TileMapType"), shrinkToFit_(shrinkToFit) {}

    TileInfo operator[](Vector2Int cell) const override;
    /// A new grid of the tiles' names.
    Grid<TileName> CopyTo() const;

private:
    void Parse(std::string_view document) override;
    void LoadRegion(const TileRegionType& region);

    /// The cells of the last region that hold a point, in its own coordinates; all lie inside the
    /// loader's `Width` and `Height`.
    std::unordered_map<Vector2Int, TileInfo, Base::KeyHash<Vector2Int>> tiles_;
    bool shrinkToFit_;
};

} // namespace Quarlow::G7::Scene::MapLoader
