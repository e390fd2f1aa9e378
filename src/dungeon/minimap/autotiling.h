#pragma once

#include "base/grid.h"
#include "core/vocabulary.h"

// A road cell's look follows from which of its eight neighbours are roads too. A cell's x is its column and
// its y its row, counted from the top.

namespace Quarlow::G7::Scene::MiniMap {

/// Turned by quarters, these make all 47 shapes.
inline constexpr int kSpritesPerTileSet = 15;

struct TileShape {
    int sprite = 0;
    /// Degrees about the view axis: 0, -90, -180 or -270.
    float rotation = 0;
};

/// One bit for each neighbouring road, clockwise from the one above. A diagonal neighbour counts only
/// together with both of those beside it, and what lies outside the grid is no road.
int ShapeValue(const Grid<bool>& roads, Vector2Int cell);
/// Raises `KeyNotFound` for a value that `ShapeValue` never gives.
TileShape ShapeOf(int value);

} // namespace Quarlow::G7::Scene::MiniMap
