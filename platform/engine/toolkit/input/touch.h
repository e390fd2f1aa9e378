#pragma once

#include "base/enum_names.h"
#include "base/math/vector.h"

namespace Engine {

/// Numbered as the touch library numbers them.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

constexpr auto EnumNames(TouchPhase) {
    using enum TouchPhase;
    return Base::Enumerators<Began, Moved, Stationary, Ended, Canceled>();
}

struct Touch {
    int finger = 0;
    /// Screen pixels.
    Base::Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
