/*
 * Declares the binders that register the UI script functions, with BindUIFamilies for the whole
 * set. The registry is only forward declared, so including this header does not pull in the
 * scripting headers.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

/// The families of `Quarlow.Lua.UI`.
void BindUIFamilies(Scripting::Registry& registry);

// Its parts, one to a file.
void BindCanvasFunctions(Scripting::Registry& registry);
void BindImageFunctions(Scripting::Registry& registry);
void BindTextFunctions(Scripting::Registry& registry);
void BindControlFunctions(Scripting::Registry& registry);
void BindWidgetFunctions(Scripting::Registry& registry);
void BindFrameFunctions(Scripting::Registry& registry);
void BindVideoFunctions(Scripting::Registry& registry);
void BindContentFunctions(Scripting::Registry& registry);
void BindFigureFunctions(Scripting::Registry& registry);

} // namespace Quarlow::Lua
