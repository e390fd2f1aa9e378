#include "dungeon/layout/packer.h"

#include "base/async/cancellation.h"
#include "base/format.h"
#include "base/math/scalar.h"
#include "engine/scene/system/application.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quarlow::G7::Scene::Map::Generator {
namespace {

constexpr int kTriesPerRoom = 201;
/// Nine rooms on 66 x 60 cells at interval 7, a tight fit, take about 200.
constexpr int kMaxPasses = 10'000;
/// Cells of the placed rooms' grid along each axis at most, so that a map of one-cell rooms files them in
/// a grid of no more than 65,536 cells.
constexpr std::int64_t kMaxGridSide = 256;

/// The end of the range of a room's least coordinate. Saturates, since the sizes come from content.
int UpperLimit(int mapSize, int roomSize, int interval) {
    return TruncateToInt(static_cast<double>(mapSize) - roomSize - interval);
}

/// The cell of a coordinate: those before the first and past the last go to them, which keeps the order of
/// coordinates, and so every pair of ranges that meet still meets on a cell.
int CellOf(std::int64_t coordinate, std::int64_t origin, std::int64_t cellSize, int cells) {
    return static_cast<int>(std::clamp<std::int64_t>((coordinate - origin) / cellSize, 0, cells - 1));
}

} // namespace

/// The rooms placed in the current pass, filed by the cells of a coarse grid that they touch. A cell is at
/// least as large as the largest room and its interval, so a candidate meets at most three cells a side,
/// and is tested only against the rooms near it.
class Packer::PlacedRooms {
public:
    PlacedRooms(std::span<const Room> rooms, Vector2Int mapSize, int gap);

    /// Forgets every room, for a new pass.
    void Clear() { ++pass_; }
    void Add(RectInt area);
    bool Conflicts(RectInt candidate) const;

private:
    struct Cell {
        std::int64_t pass = -1; ///< The pass that `areas` belong to; those of another are stale.
        std::vector<RectInt> areas;
    };
    struct Span {
        int firstColumn, lastColumn, firstRow, lastRow;
    };

    /// The cells that the rectangle grown by `reach_` on every side touches.
    Span Touched(RectInt area, int reach) const;

    int gap_;
    int reach_; ///< How far beyond a candidate a room in conflict may start: the gap, when it is positive.
    Vector2Int origin_;
    std::int64_t cellWidth_;
    std::int64_t cellHeight_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
    std::int64_t pass_ = 0;
};

Packer::Packer(int mininterval) : random_(Engine::Application::NextSeed()), mininterval_(mininterval) {}

void Packer::pack(std::vector<Room>& rooms, int width, int height) {
    std::ranges::stable_sort(
        rooms, {}, [](const Room& room) { return std::int64_t{room.Area.width} * room.Area.height; });
    PlacedRooms placed(rooms, {width, height}, mininterval_);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // Rooms that do not fit try every pass, which takes seconds when there are a thousand of them.
        if (Engine::Application::QuitStatus()) {
            throw Base::OperationCancelled("The packing of the dungeon's rooms was stopped.");
        }
        placed.Clear();
        if (TryPlaceAll(rooms, {width, height}, placed)) {
            return;
        }
    }
    throw InvalidOperation(Format("{0} rooms do not fit on {1} x {2} cells at an interval of {3}",
                                  rooms.size(), width, height, mininterval_));
}

bool Packer::TryPlaceAll(std::span<Room> rooms, Vector2Int mapSize, PlacedRooms& placed) {
    for (std::size_t unplaced = rooms.size(); unplaced > 0; --unplaced) {
        if (!TryPlace(rooms[unplaced - 1], mapSize, placed)) {
            return false;
        }
    }
    return true;
}

bool Packer::TryPlace(Room& room, Vector2Int mapSize, PlacedRooms& placed) {
    RectInt candidate = room.Area;
    for (int attempt = 0; attempt < kTriesPerRoom; ++attempt) {
        candidate.x = random_.Range(mininterval_, UpperLimit(mapSize.x, candidate.width, mininterval_));
        candidate.y = random_.Range(mininterval_, UpperLimit(mapSize.y, candidate.height, mininterval_));
        if (!placed.Conflicts(candidate)) {
            room.Area = candidate;
            placed.Add(candidate);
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

Packer::PlacedRooms::PlacedRooms(std::span<const Room> rooms, Vector2Int mapSize, int gap)
    : gap_(gap), reach_(std::max(gap, 0)), origin_(gap - reach_, gap - reach_) {
    // Two rooms in conflict share a cell once one of them is grown by the gap; with no gap, they overlap.
    std::int64_t widest = 1;
    std::int64_t tallest = 1;
    for (const Room& room : rooms) {
        widest = std::max<std::int64_t>(widest, std::int64_t{room.Area.width} + reach_);
        tallest = std::max<std::int64_t>(tallest, std::int64_t{room.Area.height} + reach_);
    }
    const std::int64_t spanX = std::max<std::int64_t>(std::int64_t{mapSize.x} - origin_.x, 1);
    const std::int64_t spanY = std::max<std::int64_t>(std::int64_t{mapSize.y} - origin_.y, 1);
    cellWidth_ = std::max(widest, (spanX + kMaxGridSide - 1) / kMaxGridSide);
    cellHeight_ = std::max(tallest, (spanY + kMaxGridSide - 1) / kMaxGridSide);
    columns_ = static_cast<int>(spanX / cellWidth_ + 1);
    rows_ = static_cast<int>(spanY / cellHeight_ + 1);
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);
}

auto Packer::PlacedRooms::Touched(RectInt area, int reach) const -> Span {
    const std::int64_t left = std::int64_t{area.x} - reach;
    const std::int64_t top = std::int64_t{area.y} - reach;
    // The last cell of the grown rectangle; an empty one still names the cell it starts in.
    const std::int64_t right = std::max(left, std::int64_t{area.x} + area.width + reach - 1);
    const std::int64_t bottom = std::max(top, std::int64_t{area.y} + area.height + reach - 1);
    return {CellOf(left, origin_.x, cellWidth_, columns_), CellOf(right, origin_.x, cellWidth_, columns_),
            CellOf(top, origin_.y, cellHeight_, rows_), CellOf(bottom, origin_.y, cellHeight_, rows_)};
}

void Packer::PlacedRooms::Add(RectInt area) {
    const Span span = Touched(area, 0);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            Cell& cell = cells_[static_cast<std::size_t>(row) * columns_ + column];
            if (cell.pass != pass_) {
                cell.areas.clear();
                cell.pass = pass_;
            }
            cell.areas.push_back(area);
        }
    }
}

bool Packer::PlacedRooms::Conflicts(RectInt candidate) const {
    const Span span = Touched(candidate, reach_);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            const Cell& cell = cells_[static_cast<std::size_t>(row) * columns_ + column];
            if (cell.pass == pass_ && std::ranges::any_of(cell.areas, [&](RectInt other) {
                    return overlap(other, candidate, gap_);
                })) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Quarlow::G7::Scene::Map::Generator
