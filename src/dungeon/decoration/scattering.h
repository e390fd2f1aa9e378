#pragma once

#include "base/math/rect.h"
#include "base/random.h"
#include "dungeon/instantiation/placement.h"
#include "dungeon/layout/region.h"

#include <functional>
#include <optional>
#include <span>

// What the decorators share. A decorator only decides what goes where; the grid must outlive it.

namespace Quarlow::G7::Scene::Map::Decorator {

using Generator::Region;

struct WeightedName {
    const char* name;
    /// Percent.
    int weight;
};

/// Whatever the weights lack of 100 goes to the first entry.
const char* pick_random_item(std::span<const WeightedName> table, Random& random);

/// `density` is a percentage less one: 0 still lets one in a hundred pass, and -1 none.
inline bool PassesDensity(int density, Random& random) {
    return random.Next(100) <= density;
}

/// Whether it is a corridor or a wall beside one.
inline bool IsOutdoors(const Region::CellType& cell) {
    return cell.Type == Generator::BlockingType::Floor || cell.Type == Generator::BlockingType::Blocking;
}

/// The cells of `area` that pass `test(const Region::CellType&)`, column by column.
template <class Test>
std::vector<Vector2Int> CellsWhere(const Region& region, RectInt area, Test test) {
    std::vector<Vector2Int> cells;
    for (int x = area.x; x < area.XMax(); ++x) {
        for (int y = area.y; y < area.YMax(); ++y) {
            if (test(region.Get(x, y))) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

template <class Test>
std::vector<Vector2Int> CellsWhere(const Region& region, Test test) {
    return CellsWhere(region, {0, 0, region.Width(), region.Height()}, test);
}

/// Raises `IndexOutOfRange` for an empty list.
template <class List>
const auto& PickOne(const List& list, Random& random) {
    return At(list, random.Next(static_cast<int>(std::size(list))));
}

/// Adds the templates that a table's entries name, each stored under that name.
template <class Table>
void AddTemplatePaths(TemplatePaths& paths, const Table& table, const char* bundle = kSceneObjectBundle) {
    for (const auto& entry : table) {
        paths.Add(entry.name, {bundle, entry.name});
    }
}

/// More failed draws than this mean that the items so far leave no room, and the drawing starts over.
inline constexpr int kMaxFailures = 200;
/// After this many draws it does not start over again.
inline constexpr int kMaxDraws = 200'000;

/// Which failed draws count towards starting over.
enum class Failures { InARow, All };

/// Adds what `draw(items)` gives until there are `count` items; a draw that does not fit gives nothing. When
/// that many cannot be had, the result is the longest list that was reached.
template <class Item, class Draw>
std::vector<Item> TopUp(std::vector<Item> items, int count, Failures counted, Draw draw) {
    std::vector<Item> best;
    int failures = 0;
    for (std::int64_t draws = 1; std::ssize(items) < count; ++draws) {
        if (const std::optional<Item> item = draw(std::span<const Item>(items))) {
            items.push_back(*item);
            failures = counted == Failures::InARow ? 0 : failures;
        } else if (++failures > kMaxFailures) {
            if (items.size() > best.size()) {
                best.swap(items);
            }
            if (draws >= kMaxDraws) {
                return best;
            }
            items.clear();
            failures = 0;
        }
    }
    return items;
}

/// Whether a cell keeps its distance from those chosen before.
using Spacing = std::function<bool(Vector2Int cell, std::span<const Vector2Int> chosen)>;

/// Goes through the cells in order, and takes each that passes the density and keeps the spacing.
std::vector<Vector2Int> DensityPass(std::span<const Vector2Int> cells, int density, const Spacing& spacing,
                                    Random& random);
/// `TopUp` with cells drawn from a list, which may be empty.
std::vector<Vector2Int> TopUpCells(std::vector<Vector2Int> chosen, int count,
                                   std::span<const Vector2Int> cells, const Spacing& spacing, Random& random);

} // namespace Quarlow::G7::Scene::Map::Decorator
