#pragma once

#include "base/math/color.h"
#include "base/math/rect.h"
#include "base/math/vector.h"

#include <tuple>

namespace Scripting {

/// As the result of a bound member: the value's parts as separate numbers, which allocates nothing.
inline std::tuple<float, float> Numbers(Base::Vector2 v) {
    return {v.x, v.y};
}

inline std::tuple<float, float, float> Numbers(Base::Vector3 v) {
    return {v.x, v.y, v.z};
}

inline std::tuple<float, float, float, float> Numbers(const Base::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline std::tuple<float, float, float, float> Numbers(const Base::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace Scripting
