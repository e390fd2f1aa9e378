/*
 * Declares the entry points that register contact components and bind their events.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterContactTypes();
void BindContacts(Scripting::Registry& registry);

} // namespace Quarlow
