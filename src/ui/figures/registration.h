/*
 * Declares the figures' two setup steps: engine types and script bindings.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::UI {

void RegisterFigureTypes();
void BindFigures(Scripting::Registry& registry);

} // namespace Quarlow::UI
