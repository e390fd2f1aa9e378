/*
 * Declares the entry points that register walking with the engine and with scripts.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterWalkingTypes();
void BindWalking(Scripting::Registry& registry);

} // namespace Quarlow
