/*
 * Declares the core's registration, script binding and shutdown, with the registry only
 * forward-declared.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterCoreTypes();
void BindCore(Scripting::Registry& registry);
void ShutDownCore();

} // namespace Quarlow
