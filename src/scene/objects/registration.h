/*
 * Declares start, script binding and shutdown of the scene objects.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterSceneObjectTypes();
void BindSceneObjects(Scripting::Registry& registry);
void ShutDownSceneObjects();

} // namespace Quarlow
