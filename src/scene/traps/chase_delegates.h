#pragma once

#include "base/immortal.h"
#include "core/vocabulary.h"
#include "lua/values.h"

namespace Quarlow {

/// The functions through which scripts hear from every chaser. Each takes the chaser's id, and may be unset.
struct ChaseDelegates {
    static ChaseDelegates& Get() { return Immortal<ChaseDelegates>(); }

    /// The target may be chased.
    LuaFunction OnEnterDelegate;
    /// The target has outrun the chase.
    LuaFunction OnLeaveRadiusDelegate;
    /// The target has left the chaser's ground, or cannot be reached.
    LuaFunction OnLeaveAreaDelegate;
};

} // namespace Quarlow
