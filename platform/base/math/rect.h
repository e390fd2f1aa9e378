#pragma once

#include "base/math/vector.h"

#include <string>

namespace Base {

/// An axis-aligned rectangle, by its least corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return FromPositionSize(min, max - min); }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The lower edges are inside, the upper ones outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    std::string ToString() const;
    constexpr bool operator==(const Rect&) const = default;
};

/// A block of cells or pixels. `XMax` and `YMax` lie one past the last.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMin() const { return x; }
    constexpr int YMin() const { return y; }
    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr Vector2Int Min() const { return {x, y}; }
    constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return ToVector2(Min()) + ToVector2(Size()) / 2; }

    constexpr bool Contains(Vector2Int cell) const {
        return cell.x >= x && cell.x < XMax() && cell.y >= y && cell.y < YMax();
    }

    std::string ToString() const;
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace Base
