#pragma once

#include "lua/class_binding.h"

#include <string_view>

// The tables through which scripts see the registry. Each is built when an environment first needs it, so the
// size of the registry does not weigh on a new environment. Internal to this folder.

namespace Scripting {

/// Pushes the table of a namespace, class, enumeration or module. An environment has one per name.
void PushClassTable(lua_State* state, std::string_view name);

/// Pushes a new metatable for the objects of a class. Without a binding they are opaque; `finalizer` may be
/// null.
void PushObjectMetatable(lua_State* state, const ClassBinding* binding, std::string_view name,
                         CFunction finalizer);

/// Pushes a new metatable for live lists and maps.
void PushContainerMetatable(lua_State* state, CFunction finalizer);

} // namespace Scripting
