/*
 * Declares the calls that register, bind and shut down the widgets.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::UI {

void RegisterWidgetTypes();
void BindWidgets(Scripting::Registry& registry);
void ShutDownWidgets();

} // namespace Quarlow::UI
