#pragma once

#include "scene/maps/event_map.h"
#include "scene/maps/map_loader.h"

namespace Quarlow::G7::Scene::MapLoader {

/// Loads the interaction events of each cell. A further load adds to those that it has.
class InteractiveMapLoader final : public IMapLoader<const Map::EventMap::EventIds*> {
public:
    InteractiveMapLoader() : IMapLoader("InteractiveMapType") {}

    /// Null for a cell without events.
    const Map::EventMap::EventIds* operator[](Vector2Int cell) const override { return GetEventMap()[cell]; }
    /// It shares the loader's cells: each sees what the other adds.
    Map::EventMap GetEventMap() const { return Map::EventMap(cells_); }

private:
    void Parse(std::string_view document) override;

    std::shared_ptr<Map::EventMap::Cells> cells_ = std::make_shared<Map::EventMap::Cells>();
};

} // namespace Quarlow::G7::Scene::MapLoader
