/*
 * Declares the manager module's type registration and its script binding.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::UI {

void RegisterManagerTypes();
void BindManager(Scripting::Registry& registry);

} // namespace Quarlow::UI
