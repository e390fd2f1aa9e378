#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

void BindLuaHost(Scripting::Registry& registry);
/// Ends the workers that still run, however the application came to its end.
void ShutDownLuaHost();

} // namespace Quarlow::Lua
