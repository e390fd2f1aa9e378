#pragma once

#include "core/vocabulary.h"

#include <string_view>

// Ground tiles have edges, which a grid walker cannot cross. A tile's id is a wall's shape code, or the
// number that ends a room tile's name.

namespace Quarlow::G7::Scene {

inline constexpr int kNoTile = -1;

/// The last two digits of the name, or `kNoTile`.
int TileIdOf(std::string_view tileName);

/// Whether one may take `step` from a cell that shows one tile to its neighbour. An unknown id refuses.
bool TilesAllowStep(int from, int to, Vector2Int step);

} // namespace Quarlow::G7::Scene
