#pragma once

#include "base/enum_names.h"

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };

constexpr auto EnumNames(FilterMode) {
    using enum FilterMode;
    return Base::Enumerators<Point, Bilinear, Trilinear>();
}

/// What lies beyond the edges of a texture.
enum class WrapMode { Repeat, Clamp };

constexpr auto EnumNames(WrapMode) {
    return Base::Enumerators<WrapMode::Repeat, WrapMode::Clamp>();
}

/// Brings a pixel coordinate into [0, size).
constexpr int Wrap(int coordinate, int size, WrapMode mode) {
    if (coordinate >= 0 && coordinate < size) {
        return coordinate;
    }
    if (mode == WrapMode::Clamp) {
        return coordinate < 0 ? 0 : size - 1;
    }
    return (coordinate % size + size) % size;
}

} // namespace Engine
