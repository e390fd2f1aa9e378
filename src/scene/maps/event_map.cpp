/*
 * Looks up the events of a cell, with the mutes applied at each lookup so that the shared cells
 * stay unchanged.
 */
#include "scene/maps/event_map.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map {

EventMap::EventMap(std::shared_ptr<Cells> cells)
    : cells_(cells ? std::move(cells) : std::make_shared<Cells>()) {}

const EventMap::EventIds* EventMap::operator[](Vector2Int cell) const {
    const auto found = cells_->find(cell);
    if (muteAll_ || mutePoints_.contains(cell) || found == cells_->end()) {
        return nullptr;
    }
    const auto isMuted = [this](const std::string& id) { return muteEvents_.contains(id); };
    // With "a" muted, a cell that holds "a" and "b" yields null, not "b" alone.
    return std::ranges::any_of(found->second, isMuted) ? nullptr : &found->second;
}

} // namespace Quarlow::G7::Scene::Map
