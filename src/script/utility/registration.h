#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

/// The families that have no scene object for a target.
void BindUtilityFamilies(Scripting::Registry& registry);

// Its parts, one to a file.
void BindDeviceFunctions(Scripting::Registry& registry);
void BindJsonFunctions(Scripting::Registry& registry);
void BindResourceFunctions(Scripting::Registry& registry);
void BindRuntimePackerFunctions(Scripting::Registry& registry);

} // namespace Quarlow::Lua
