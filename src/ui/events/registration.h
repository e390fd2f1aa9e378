/*
 * Offers two separate steps, one for the engine's component types and one for the script bindings.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::UI {

void RegisterEventTypes();
void BindEvents(Scripting::Registry& registry);

} // namespace Quarlow::UI
