/*
 * Converts between fractions along a bar and places in its rectangle, by reducing each direction
 * to an axis and a sign.
 */
#include "engine/toolkit/layout/bar_direction.h"

namespace Engine {
namespace {

int AxisOf(BarDirection direction) {
    return direction == BarDirection::BottomToTop || direction == BarDirection::TopToBottom ? 1 : 0;
}

bool RunsBackwards(BarDirection direction) {
    return direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
}

} // namespace

Base::Rect PartAlong(const Base::Rect& rect, BarDirection direction, float from, float to) {
    const int axis = AxisOf(direction);
    Base::Vector2 position = rect.Min();
    Base::Vector2 size = rect.Size();
    // A backward bar measures from the far end, so its part starts at 1 - to. From 0 to 0.25,
    // right to left over a width of 200, the part starts at 150 and is 50 wide.
    position[axis] += size[axis] * (RunsBackwards(direction) ? 1 - to : from);
    size[axis] *= to - from;
    return Base::Rect::FromPositionSize(position, size);
}

float FractionAlong(const Base::Rect& rect, BarDirection direction, Base::Vector2 point) {
    const int axis = AxisOf(direction);
    if (rect.Size()[axis] == 0) {
        return 0;
    }
    const float fraction = (point - rect.Min())[axis] / rect.Size()[axis];
    return RunsBackwards(direction) ? 1 - fraction : fraction;
}

} // namespace Engine
