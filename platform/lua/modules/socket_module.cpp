#include "lua/modules/registration.h"
#include "lua/registry.h"

#include <lua.hpp>

extern "C" int luaopen_socket_core(lua_State* state);

namespace Scripting {
namespace {

/// The half of the library that is written in Lua.
int OpenSocket(lua_State* state) {
    if (luaL_loadfile(state, SOCKET_SCRIPT_PATH) != LUA_OK) {
        return lua_error(state);
    }
    lua_call(state, 0, 1);
    return 1;
}

} // namespace

void BindSocketModules(Registry& registry) {
    registry.Preload("socket.core", luaopen_socket_core);
    registry.Preload("socket", OpenSocket);
}

} // namespace Scripting
