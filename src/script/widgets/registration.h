/*
 * Declares the widget and frame binders, with the registry only forward declared.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

void BindWidgetFunctions(Scripting::Registry& registry);
void BindFrameFunctions(Scripting::Registry& registry);

} // namespace Quarlow::Lua
