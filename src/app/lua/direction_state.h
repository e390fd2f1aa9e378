#pragma once

#include "base/enum_names.h"

namespace Quarlow::Lua {

/// Where an actor faces on the map; up is world +z.
enum class DirectionState { Up = 1, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

constexpr auto EnumNames(DirectionState) {
    using enum DirectionState;
    return Base::Enumerators<Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft>();
}

} // namespace Quarlow::Lua
