/*
 * Declares how scene types are registered and bound to scripting.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Engine {

void RegisterSceneTypes();
void BindScene(Scripting::Registry& registry);

} // namespace Engine
