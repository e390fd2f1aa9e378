/*
 * Declares the functions that register map types and bind maps for scripting.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterMapTypes();
void BindMaps(Scripting::Registry& registry);

} // namespace Quarlow
