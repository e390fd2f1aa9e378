#pragma once

#include "core/vocabulary.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Quarlow::G7::Scene::Map {

/// The interaction events of a dungeon's cells, with switches that silence them.
class EventMap {
public:
    using EventIds = std::vector<std::string>;
    using Cells = std::unordered_map<Vector2Int, EventIds, Base::KeyHash<Vector2Int>>;

    /// Shares the cells with whoever hands them over; null starts it empty.
    explicit EventMap(std::shared_ptr<Cells> cells = nullptr);

    /// The map's own list. Null when the cell has no events or is muted, or when any one of its events is.
    const EventIds* operator[](Vector2Int cell) const;
    void AddEvent(Vector2Int cell, std::string eventId) { (*cells_)[cell].push_back(std::move(eventId)); }

    bool MuteAll() const { return muteAll_; }
    void SetMuteAll(bool mute) { muteAll_ = mute; }

    /// Each of these says whether it changed anything.
    bool MuteEvent(const std::string& id) { return muteEvents_.insert(id).second; }
    bool UnmuteEvent(const std::string& id) { return muteEvents_.erase(id) > 0; }
    bool MutePoint(Vector2Int cell) { return mutePoints_.insert(cell).second; }
    bool UnmutePoint(Vector2Int cell) { return mutePoints_.erase(cell) > 0; }

private:
    std::shared_ptr<Cells> cells_;
    std::unordered_set<Vector2Int, Base::KeyHash<Vector2Int>> mutePoints_;
    std::unordered_set<std::string, Base::KeyHash<std::string>, std::equal_to<>> muteEvents_;
    bool muteAll_ = false;
};

} // namespace Quarlow::G7::Scene::Map
