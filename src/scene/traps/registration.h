/*
 * Declares the calls that register the trap types and bind traps to scripting.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterTrapTypes();
void BindTraps(Scripting::Registry& registry);

} // namespace Quarlow
