#pragma once

#include "lua/environment.h"

namespace Runner {

/// The `device` table, through which a driver plays. Its waits yield the running coroutine.
Scripting::LuaTable MakeDeviceTable(Scripting::Environment& lua);

} // namespace Runner
