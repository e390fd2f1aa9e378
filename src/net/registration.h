/*
 * Declares the networking module's script binding and its shutdown.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Net {

void BindNet(Scripting::Registry& registry);
void ShutDownNet();

} // namespace Quarlow::Net
