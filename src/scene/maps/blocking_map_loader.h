#pragma once

#include "base/grid.h"
#include "dungeon/layout/room.h"
#include "scene/maps/map_loader.h"
#include "scene/maps/map_records.h"

namespace Quarlow::G7::Scene::MapLoader {

/// Loads which cells can be walked on, region by region, with the doors of rooms. Every region is kept, so
/// the regions of one document hold at most `kMaxGridCells` cells in all.
class BlockingMapLoader : public IMapLoader<bool> {
public:
    struct RegionInfo {
        /// The map's name for a region that has none.
        std::string Name;
        /// The map cell of the region's cell (0, 0).
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        /// Doors and grid are in the region's own coordinates.
        std::vector<Map::Generator::Room::DoorConfig> doorcfg;
        /// True is walkable.
        Grid<bool> map;
    };

    /// `shrinkToFit` crops each region to its points, except one named "outside".
    explicit BlockingMapLoader(bool shrinkToFit) : IMapLoader("BlockingMapType"), shrinkToFit_(shrinkToFit) {}

    const std::vector<RegionInfo>& Regions() const { return regions_; }
    /// Whether the cell is walkable in every region, each asked in its own coordinates.
    bool operator[](Vector2Int cell) const override;
    /// A new grid of the whole map's cells; empty before the first load.
    Grid<bool> CopyTo() const;

protected:
    virtual void load_region(const BlockingRegionType& region);

private:
    void Parse(std::string_view document) override;
    RectInt BoxOf(const BlockingRegionType& region) const;

    std::vector<RegionInfo> regions_;
    /// Of the regions loaded so far.
    std::int64_t cells_ = 0;
    bool shrinkToFit_;
};

} // namespace Quarlow::G7::Scene::MapLoader
