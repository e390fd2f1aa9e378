#include "dungeon/layout/packer.h"

#include "base/format.h"
#include "base/math/scalar.h"
#include "engine/scene/system/application.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::Generator {
namespace {

constexpr int kTriesPerRoom = 201;
/// Nine rooms on 66 x 60 cells at interval 7, a tight fit, take about 200.
constexpr int kMaxPasses = 10'000;

/// The end of the range of a room's least coordinate. Saturates, since the sizes come from content.
int UpperLimit(int mapSize, int roomSize, int interval) {
    return TruncateToInt(static_cast<double>(mapSize) - roomSize - interval);
}

} // namespace

Packer::Packer(int mininterval) : random_(Engine::Application::NextSeed()), mininterval_(mininterval) {}

void Packer::pack(std::vector<Room>& rooms, int width, int height) {
    std::ranges::stable_sort(
        rooms, {}, [](const Room& room) { return std::int64_t{room.Area.width} * room.Area.height; });
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (TryPlaceAll(rooms, {width, height})) {
            return;
        }
    }
    throw InvalidOperation(Format("{0} rooms do not fit on {1} x {2} cells at an interval of {3}",
                                  rooms.size(), width, height, mininterval_));
}

bool Packer::TryPlaceAll(std::span<Room> rooms, Vector2Int mapSize) {
    for (std::size_t unplaced = rooms.size(); unplaced > 0; --unplaced) {
        if (!TryPlace(rooms[unplaced - 1], rooms.subspan(unplaced), mapSize)) {
            return false;
        }
    }
    return true;
}

bool Packer::TryPlace(Room& room, std::span<const Room> placed, Vector2Int mapSize) {
    RectInt candidate = room.Area;
    for (int attempt = 0; attempt < kTriesPerRoom; ++attempt) {
        candidate.x = random_.Range(mininterval_, UpperLimit(mapSize.x, candidate.width, mininterval_));
        candidate.y = random_.Range(mininterval_, UpperLimit(mapSize.y, candidate.height, mininterval_));
        if (std::ranges::none_of(
                placed, [&](const Room& other) { return overlap(other.Area, candidate, mininterval_); })) {
            room.Area = candidate;
            return true;
        }
    }
    return false;
}

bool Packer::overlap(RectInt lhs, RectInt rhs, int gap) {
    const int spanX = std::max(lhs.XMax(), rhs.XMax()) - std::min(lhs.x, rhs.x);
    const int spanY = std::max(lhs.YMax(), rhs.YMax()) - std::min(lhs.y, rhs.y);
    return spanX - lhs.width - rhs.width < gap && spanY - lhs.height - rhs.height < gap;
}

} // namespace Quarlow::G7::Scene::Map::Generator
