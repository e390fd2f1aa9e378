#pragma once

#include "base/errors.h"
#include "base/format.h"

namespace Engine {

/// Passes a factor on the pace of time through. Raises `ArgumentError` outside 0 to 100, which bounds the
/// work that one frame can hold.
inline float CheckedSpeed(float speed) {
    if (!(speed >= 0 && speed <= 100)) {
        throw Base::ArgumentError(Base::Format("the speed {0} is not between 0 and 100", speed));
    }
    return speed;
}

} // namespace Engine
