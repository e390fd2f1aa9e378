/*
 * Turns the optional text and records of a map document into checked numbers, cells and boxes.
 * Every integer passes through `IntegerOf`, and sizes and positions also through a range check,
 * which lets later code add and subtract cells without checks of its own.
 */
#include "scene/maps/map_values.h"

#include "base/format.h"
#include "base/grid.h"
#include "base/parse.h"

#include <algorithm>

namespace Quarlow::G7::Scene::MapLoader {
namespace {

// 268,435,456. Two coordinates differ by at most 2^29, so even a box's extra 1 stays well within
// 32 bits.
constexpr int kMaxCoordinate = 1 << 28;

int IntegerWithin(const IntegerText& text, std::string_view element, int low, int high) {
    const int value = IntegerOf(text, element);
    if (value < low || value > high) {
        throw FormatError(Format("<{0}> is out of range: {1}", element, value));
    }
    return value;
}

} // namespace

void ThrowMissing(std::string_view element) {
    throw FormatError(Format("<{0}> is missing", element));
}

int IntegerOf(const IntegerText& text, std::string_view element) {
    if (const std::optional<int> value = TryParse<int>(Required(text, element))) {
        return *value;
    }
    throw FormatError(Format("<{0}> is no 32-bit integer: {1:q}", element, *text));
}

Vector2Int SizeOf(const std::optional<SizeType>& size) {
    const auto& [width, height] = Required(size, "Size");
    return {IntegerWithin(width, "width", 0, kMaxCoordinate),
            IntegerWithin(height, "height", 0, kMaxCoordinate)};
}

// The height `y` plays no part: x = 3, y = 1.5, z = 7 gives the cell (3, 7).
Vector2Int CellOf(const PositionType& position) {
    return {IntegerWithin(position.x, "x", -kMaxCoordinate, kMaxCoordinate),
            IntegerWithin(position.z, "z", -kMaxCoordinate, kMaxCoordinate)};
}

Vector2Int CellOf(const std::optional<PositionType>& position) {
    return CellOf(Required(position, "Position"));
}

void CheckInside(Vector2Int cell, Vector2Int size) {
    if (!RectInt{0, 0, size.x, size.y}.Contains(cell)) {
        ThrowOutsideGrid(cell, size.x, size.y);
    }
}

RectInt CropBox(std::span<const Vector2Int> cells) {
    if (cells.empty()) {
        ThrowMissing("Point");
    }
    Vector2Int least = cells.front();
    // Starts at (0, 0), not at the first cell. Cells (2, 3) and (4, 5) give the box {2, 3, 3, 3},
    // but (-5, -4) and (-3, -2) give {-5, -4, 6, 5}.
    Vector2Int greatest;
    for (const Vector2Int cell : cells) {
        least = {std::min(least.x, cell.x), std::min(least.y, cell.y)};
        greatest = {std::max(greatest.x, cell.x), std::max(greatest.y, cell.y)};
    }
    // Both corners belong to the box, hence the 1: a single cell at (2, 3) makes a box of 1 x 1.
    return {least.x, least.y, greatest.x - least.x + 1, greatest.y - least.y + 1};
}

} // namespace Quarlow::G7::Scene::MapLoader
