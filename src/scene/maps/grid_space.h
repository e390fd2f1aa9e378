#pragma once

#include "core/vocabulary.h"

// Where a map's cells lie in the world. Cell y grows towards world -z, so up on the map is world +z.

namespace Quarlow {

/// A cell's size in world units, along x and along z.
inline constexpr float kGridWidth = 0.4F;
inline constexpr float kGridHeight = 0.56F;

/// Between the world and the plane of the ground, in world units.
constexpr Vector2 ToXz(Vector3 point) {
    return {point.x, point.z};
}
constexpr Vector3 FromXz(Vector2 point) {
    return {point.x, 0, point.y};
}

/// For a place between cells.
constexpr Vector3 GridToWorld(Vector2 place) {
    // Subtracted, since negating would put row 0 at -0.
    return {place.x * kGridWidth, 0, 0 - place.y * kGridHeight};
}

/// The cell's centre, at height 0.
constexpr Vector3 CellToWorld(Vector2Int cell) {
    return GridToWorld(ToVector2(cell));
}

/// The nearest cell; of two, the even one.
inline Vector2Int WorldToCell(Vector3 point) {
    return RoundToInt(Vector2{point.x / kGridWidth, point.z / -kGridHeight});
}

} // namespace Quarlow
