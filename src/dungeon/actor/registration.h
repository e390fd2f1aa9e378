/*
 * Declares the actor types' registration and script binding, with the registry only
 * forward-declared.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterDungeonActorTypes();
void BindDungeonActor(Scripting::Registry& registry);

} // namespace Quarlow
