/*
 * Shuts the Lua host down by aborting its workers, without calling the scripts' destroy function.
 */
#include "app/lua/registration.h"

#include "app/lua/lua_manager.h"

namespace Quarlow::Lua {

void ShutDownLuaHost() {
    LuaManager::AbortWorkers();
}

} // namespace Quarlow::Lua
