#pragma once

#include "base/ordered_set.h"
#include "dungeon/layout/region.h"
#include "dungeon/layout/room.h"

#include <span>

/// The passes that finish a grid once its corridors are carved.
///
/// A wall's shape code is the key of a numeric keypad that points from its corridor cell to the wall, with 8
/// towards +y and 6 towards +x. A wall in the inside of a turn has corridor on two sides: 11 at +y and +x, 17
/// at +y and -x, 15 at -y and +x, 16 at -y and -x.
namespace Quarlow::G7::Scene::Map::Generator {

/// The corridor cells.
using Paths = OrderedSet<Vector2Int>;

/// Widens the inside of every turn into a diagonal.
void remove_l_corner(Region& area, std::span<const Room> rooms, Paths& paths);
/// Closes the gaps of one cell between corridors.
void remove_channel(Region& area, Paths& paths);
/// Both of the above.
void remove_irregulars(Region& area, std::span<const Room> rooms, Paths& paths);
/// Turns the empty cells around the corridors into walls.
void add_wall(Region& area, const Paths& paths);

/// Whether the corridors that can be reached from `start` form a loop.
bool find_circle(Vector2Int start, const Paths& paths);

} // namespace Quarlow::G7::Scene::Map::Generator
