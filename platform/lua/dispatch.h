#pragma once

#include "lua/class_binding.h"

#include <exception>
#include <lua.hpp>

// The way from Lua into C++. Internal to this folder.

namespace Scripting {

/// Pushes the text of the Lua error that stands for an exception. `member` may be null.
void PushErrorText(lua_State* state, const Member* member, const std::exception& error);

/// Runs the body of a C function, and turns its exceptions into Lua errors. Lua's own errors, which are
/// exceptions of no class, pass through.
template <class Body>
int Guarded(lua_State* state, const Member* member, Body body) {
    try {
        return body();
    } catch (const std::exception& error) {
        PushErrorText(state, member, error);
    }
    return lua_error(state);
}

/// Calls the overload that fits the arguments on the stack.
int CallMember(lua_State* state, const Member& member);

/// Pushes a Lua function that calls the member.
void PushMemberFunction(lua_State* state, const Member& member);

} // namespace Scripting
