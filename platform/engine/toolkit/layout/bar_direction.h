#pragma once

#include "base/enum_names.h"
#include "base/math/rect.h"

namespace Engine {

/// The way in which a bar runs or fills. Scripts pass these numbers.
enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr auto EnumNames(BarDirection) {
    using enum BarDirection;
    return Base::Enumerators<LeftToRight, RightToLeft, BottomToTop, TopToBottom>();
}

/// The part of a rectangle between two fractions of the way along it.
Base::Rect PartAlong(const Base::Rect& rect, BarDirection direction, float from, float to);
/// How far along the rectangle a point lies; not clamped, and 0 for a rectangle without length.
float FractionAlong(const Base::Rect& rect, BarDirection direction, Base::Vector2 point);

} // namespace Engine
