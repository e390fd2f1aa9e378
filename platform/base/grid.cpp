#include "base/grid.h"

#include "base/errors.h"
#include "base/format.h"

namespace Base {

std::size_t CheckedCellCount(int width, int height) {
    constexpr std::int64_t kMaxCells = 2048 * 2048;
    const std::int64_t count = std::int64_t{width} * height;
    if (width < 0 || height < 0 || width > kMaxCells || height > kMaxCells || count > kMaxCells) {
        throw ArgumentOutOfRange(Format("a grid cannot have {0} x {1} cells", width, height));
    }
    return static_cast<std::size_t>(count);
}

void ThrowOutsideGrid(Vector2Int cell, int width, int height) {
    throw IndexOutOfRange(
        Format("cell ({0}, {1}) lies outside a grid of {2} x {3}", cell.x, cell.y, width, height));
}

} // namespace Base
