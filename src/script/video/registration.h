/*
 * Declares the video binder, with the registry only forward declared.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

void BindVideoFunctions(Scripting::Registry& registry);

} // namespace Quarlow::Lua
