/*
 * Declares the tools' two registration steps: engine types and Lua bindings.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterToolTypes();
void BindTools(Scripting::Registry& registry);

} // namespace Quarlow
