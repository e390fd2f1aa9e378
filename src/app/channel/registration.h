/*
 * Declares the platform layer's registration calls, with Registry only forward declared.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterPlatformTypes();
void BindPlatform(Scripting::Registry& registry);

} // namespace Quarlow
