/*
 * Declares the minimap's registration entry points, for the engine and for scripts.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterMiniMapTypes();
void BindMiniMap(Scripting::Registry& registry);

} // namespace Quarlow
