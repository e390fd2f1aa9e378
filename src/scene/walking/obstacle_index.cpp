#include "scene/walking/obstacle_index.h"

#include "base/keyed_hash.h"
#include "engine/navigation/nav_mesh_volumes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace Quarlow::G7::Scene {
namespace {

/// Beyond this, the squares of the narrowest grid could not be numbered exactly.
constexpr float kReach = 1e12F;

float Width(int grid) {
    return std::ldexp(1.0F, grid);
}

std::int64_t SquareOf(float coordinate, int grid) {
    return static_cast<std::int64_t>(std::floor(coordinate / Width(grid)));
}

bool IsWithinReach(Vector2 point) {
    return std::fabs(point.x) < kReach && std::fabs(point.y) < kReach;
}

} // namespace

std::size_t ObstacleIndex::SquareHash::operator()(const Square& square) const {
    char bytes[sizeof square];
    std::memcpy(bytes, &square, sizeof square);
    return Base::KeyedHash(std::string_view(bytes, sizeof bytes));
}

std::optional<int> ObstacleIndex::GridOf(const Rect& area) {
    if (!IsWithinReach(area.Min()) || !IsWithinReach(area.Max())) {
        return std::nullopt; // Not finite, either.
    }
    const float side = std::max(std::fabs(area.width), std::fabs(area.height));
    for (int grid = 0; grid < kGrids; ++grid) {
        if (side <= Width(grid)) {
            return grid;
        }
    }
    return std::nullopt;
}

template <class Visitor>
void ObstacleIndex::VisitSquares(int grid, const Rect& area, Visitor&& visit) {
    // A size may be negative. Corners are equal within `kVectorEpsilon`, so an area also reaches as far
    // beyond.
    const Vector2 slack = Vector2::One() * kVectorEpsilon;
    const Vector2 low = Min(area.Min(), area.Max()) - slack;
    const Vector2 high = Max(area.Min(), area.Max()) + slack;
    for (std::int64_t y = SquareOf(low.y, grid), lastY = SquareOf(high.y, grid); y <= lastY; ++y) {
        for (std::int64_t x = SquareOf(low.x, grid), lastX = SquareOf(high.x, grid); x <= lastX; ++x) {
            visit(Square{grid, x, y});
        }
    }
}

void ObstacleIndex::Add(Ref<Engine::NavMeshObstacle> obstacle, const Rect& area) {
    const std::uint64_t key = nextKey_++;
    entries_.emplace(key, Entry{obstacle, area});
    if (const std::optional<int> grid = GridOf(area)) {
        ++filed_[*grid];
        VisitSquares(*grid, area, [&](Square square) { squares_[square].push_back(key); });
    } else {
        unfiled_.push_back(key);
    }
}

std::optional<std::uint64_t> ObstacleIndex::Find(const Rect& area, Fits fits) const {
    std::optional<std::uint64_t> first;
    const auto consider = [&](std::uint64_t key) {
        const Entry& entry = entries_.at(key);
        if ((!first || key < *first) && entry.obstacle && fits(entry.area, area)) {
            first = key;
        }
    };
    // An area that fits contains the point or starts there, so it reaches into the point's square.
    const Vector2 point = area.Min();
    if (IsWithinReach(point)) {
        for (int grid = 0; grid < kGrids; ++grid) {
            if (filed_[grid] == 0) {
                continue;
            }
            const auto filed = squares_.find({grid, SquareOf(point.x, grid), SquareOf(point.y, grid)});
            if (filed != squares_.end()) {
                std::ranges::for_each(filed->second, consider);
            }
        }
    }
    std::ranges::for_each(unfiled_, consider);
    return first;
}

void ObstacleIndex::Remove(std::uint64_t key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return;
    }
    if (const std::optional<int> grid = GridOf(entry->second.area)) {
        --filed_[*grid];
        VisitSquares(*grid, entry->second.area, [&](Square square) {
            const auto filed = squares_.find(square);
            std::erase(filed->second, key);
            if (filed->second.empty()) {
                squares_.erase(filed);
            }
        });
    } else {
        std::erase(unfiled_, key);
    }
    entries_.erase(entry);
}

std::vector<Ref<Engine::NavMeshObstacle>> ObstacleIndex::TakeAll() {
    std::vector<Ref<Engine::NavMeshObstacle>> obstacles;
    for (const auto& [key, entry] : entries_) {
        obstacles.push_back(entry.obstacle);
    }
    *this = {};
    return obstacles;
}

} // namespace Quarlow::G7::Scene
