#pragma once

#include "base/ordered_map.h"
#include "scene/maps/map_loader.h"
#include "scene/maps/map_records.h"

namespace Quarlow::G7::Scene::MapLoader {

/// Loads which cells hold a trap. Of several regions only the last is kept, and of it only the cells with a
/// trap, so a load costs what its traps do, whatever size the map declares.
class TrapMapLoader final : public IMapLoader<bool> {
public:
    struct TrapInfo {
        int Type = 0;
        int ID = 0;
    };

    struct RegionInfo {
        /// The region's origin. Traps lie in map coordinates, regardless of it.
        int X = 0;
        int Y = 0;
        /// The region's size, which its traps' cells lie inside.
        int Width = 0;
        int Height = 0;
        OrderedMap<Vector2Int, TrapInfo> TrapInfoDict;
    };

    TrapMapLoader() : IMapLoader("TrapMapType") {}

    /// True where a trap stands.
    bool operator[](Vector2Int cell) const override;
    std::optional<TrapInfo> GetTrapInfo(Vector2Int cell) const;
    std::optional<TrapInfo> GetTrapInfo(int x, int y) const { return GetTrapInfo({x, y}); }
    /// The cells with a trap, in the document's order; absent when there is none.
    std::optional<std::vector<Vector2Int>> GetTrapInfoKeyList() const;

private:
    const RegionInfo& Region() const;
    void Parse(std::string_view document) override;
    void LoadRegion(const TrapRegionType& region);

    std::optional<RegionInfo> regionInfo_;
};

} // namespace Quarlow::G7::Scene::MapLoader
