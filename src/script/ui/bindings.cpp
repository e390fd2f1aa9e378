/*
 * Registers the UI script families by calling their binding functions in turn, handing the same
 * registry to each one.
 */
#include "script/ui/registration.h"

namespace Quarlow::Lua {

void BindUIFamilies(Scripting::Registry& registry) {
    BindCanvasFunctions(registry);
    BindImageFunctions(registry);
    BindTextFunctions(registry);
    BindControlFunctions(registry);
    BindWidgetFunctions(registry);
    BindFrameFunctions(registry);
    BindVideoFunctions(registry);
    BindContentFunctions(registry);
    BindFigureFunctions(registry);
}

} // namespace Quarlow::Lua
