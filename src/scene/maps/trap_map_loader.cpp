/*
 * Turns a trap map document into a table from cell to trap and answers lookups from it. Parse
 * hands each region in turn to LoadRegion, which replaces the stored one. Every lookup goes
 * through Region(), which throws until a region has been stored.
 */
#include "scene/maps/trap_map_loader.h"

#include "base/grid.h"
#include "scene/maps/map_values.h"
#include "scene/maps/map_xml.h"

namespace Quarlow::G7::Scene::MapLoader {

bool TrapMapLoader::operator[](Vector2Int cell) const {
    const RegionInfo& region = Region();
    CheckInside(cell, {region.Width, region.Height});
    return region.TrapInfoDict.Contains(cell);
}

std::optional<TrapMapLoader::TrapInfo> TrapMapLoader::GetTrapInfo(Vector2Int cell) const {
    // The bounds check in operator[] runs first, so absence means an empty cell inside the region.
    return (*this)[cell] ? std::optional(Region().TrapInfoDict.At(cell)) : std::nullopt;
}

std::optional<std::vector<Vector2Int>> TrapMapLoader::GetTrapInfoKeyList() const {
    const auto& traps = Region().TrapInfoDict;
    return traps.Empty() ? std::nullopt : std::optional(traps.Keys());
}

const TrapMapLoader::RegionInfo& TrapMapLoader::Region() const {
    if (!regionInfo_) {
        throw InvalidOperation("no trap map is loaded");
    }
    return *regionInfo_;
}

void TrapMapLoader::Parse(std::string_view document) {
    const auto map = ReadMapXml<TrapMapType>(RootElementType(), document);
    // Reset only after the reading, so a document that ReadMapXml throws on leaves the earlier map
    // in place.
    regionInfo_.reset();
    SetName(map.Name.value_or(""));
    SetSize(SizeOf(map.Size));
    for (const TrapRegionType& region : Required(map.Region, "Region")) {
        LoadRegion(region);
    }
}

void TrapMapLoader::LoadRegion(const TrapRegionType& region) {
    if (!region.name.empty()) {
        SetName(region.name);
    }
    SetSize(SizeOf(region.Size));
    const Vector2Int origin = CellOf(region.Position);
    CheckedCellCount(Width(), Height());
    RegionInfo info{origin.x, origin.y, Width(), Height()};
    for (const TrapType& trap : region.Trap) {
        const Vector2Int cell = CellOf(trap.Position);
        // The origin is not subtracted: a 4 by 3 region at (10, 10) accepts a trap at (3, 2).
        CheckInside(cell, {Width(), Height()});
        info.TrapInfoDict.Set(cell, {IntegerOf(trap.Type, "Type"), IntegerOf(trap.ID, "ID")});
    }
    regionInfo_ = std::move(info);
}

} // namespace Quarlow::G7::Scene::MapLoader
