#pragma once

#include "base/math/rect.h"
#include "core/vocabulary.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {
class NavMeshObstacle;
} // namespace Engine

namespace Quarlow::G7::Scene {

/// The areas that a builder's obstacles block, in the order of their adding, found by where they lie so that
/// a lookup looks at those near the area and not at all of them.
///
/// Each area is filed in the grid whose squares are the narrowest that are at least as wide as the area, in
/// the one to four squares that it reaches into; a lookup looks in the square of its point in each grid that
/// holds any area. Areas that are not finite, or too large or too far out for any grid, are looked at always.
class ObstacleIndex {
public:
    using Fits = bool (*)(const Rect& whole, const Rect& area);

    struct Entry {
        Ref<Engine::NavMeshObstacle> obstacle;
        Rect area;
    };

    void Add(Ref<Engine::NavMeshObstacle> obstacle, const Rect& area);
    /// The key of the first added of those whose obstacle still exists and whose area fits: `fits(its area,
    /// area)`. It only ever fits areas that contain `area`'s least corner or start there.
    std::optional<std::uint64_t> Find(const Rect& area, Fits fits) const;
    const Entry& At(std::uint64_t key) const { return entries_.at(key); }
    void Remove(std::uint64_t key);
    /// Every obstacle in the order of its adding, leaving the index empty.
    std::vector<Ref<Engine::NavMeshObstacle>> TakeAll();

private:
    /// The grids' squares are 1, 2, 4 and so on wide.
    static constexpr int kGrids = 32;

    struct Square {
        std::int64_t grid;
        std::int64_t x;
        std::int64_t y;

        bool operator==(const Square&) const = default;
    };
    struct SquareHash {
        std::size_t operator()(const Square& square) const;
    };

    /// Absent for an area that no grid takes.
    static std::optional<int> GridOf(const Rect& area);
    /// Calls `visit(Square)` for each square of the grid that the area reaches into.
    template <class Visitor>
    static void VisitSquares(int grid, const Rect& area, Visitor&& visit);

    std::map<std::uint64_t, Entry> entries_;
    std::unordered_map<Square, std::vector<std::uint64_t>, SquareHash> squares_;
    /// By grid, how many areas it holds.
    std::array<int, kGrids> filed_{};
    std::vector<std::uint64_t> unfiled_;
    std::uint64_t nextKey_ = 0;
};

} // namespace Quarlow::G7::Scene
