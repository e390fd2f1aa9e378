/*
 * Declares the function that registers the soft mask bindings with a script registry.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

void BindSoftMask(Scripting::Registry& registry);

} // namespace Quarlow::Lua
