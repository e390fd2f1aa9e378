/*
 * Declares the functions that register the transform and rect transform script families.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

void BindTransformFunctions(Scripting::Registry& registry);
void BindRectTransformFunctions(Scripting::Registry& registry);

} // namespace Quarlow::Lua
