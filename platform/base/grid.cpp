/*
 * Checks a grid's size before its cells are allocated, and raises the error for an address outside
 * it.
 */
#include "base/grid.h"

#include "base/errors.h"
#include "base/format.h"

namespace Base {

std::size_t CheckedCellCount(int width, int height) {
    // Widened before multiplying, as 65536 x 65536 overflows an int.
    const std::int64_t count = std::int64_t{width} * height;
    // Signs are tested apart: -2 x -3 would pass as 6.
    if (width < 0 || height < 0 || width > kMaxGridCells || height > kMaxGridCells || count > kMaxGridCells) {
        throw ArgumentOutOfRange(
            Format("a grid cannot have {0} x {1} cells, only up to {2} x {2}", width, height, kMaxGridSide));
    }
    return static_cast<std::size_t>(count);
}

void ThrowOutsideGrid(Vector2Int cell, int width, int height) {
    throw IndexOutOfRange(
        Format("cell ({0}, {1}) lies outside a grid of {2} x {3}", cell.x, cell.y, width, height));
}

} // namespace Base
