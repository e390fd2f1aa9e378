#pragma once

#include "base/grid.h"
#include "base/math/rect.h"
#include "base/ordered_map.h"
#include "dungeon/layout/room.h"

#include <span>
#include <vector>

namespace Quarlow::G7::Scene {

/// The walkability of each room template, by its name. True is walkable.
using BlockingMaps = OrderedMap<std::string, Grid<bool>>;

/// Covers the blocked cells with rectangles: the runs of each column, joined with equal runs of the next.
std::vector<RectInt> MergeInTemplate(const Grid<bool>& blockingMap);

/// The blocked rectangles of a dungeon. Raises `KeyNotFound` for a room without a template.
std::vector<RectInt> CollectBlockings(std::span<const Map::Generator::Room> rooms,
                                      const BlockingMaps& templates,
                                      std::span<const Vector2Int> blockingProps);

/// What is left of `whole` around `hole`, which lies within it. Pieces may be empty.
std::vector<Rect> Remainders(const Rect& whole, const Rect& hole);

} // namespace Quarlow::G7::Scene
