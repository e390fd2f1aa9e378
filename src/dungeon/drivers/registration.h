/*
 * Declares the calls that register the dungeon drivers and bind them.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterDungeonDriverTypes();
void BindDungeonDrivers(Scripting::Registry& registry);

} // namespace Quarlow
