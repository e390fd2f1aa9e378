/*
 * Declares one step that registers component types and one that takes the script registry.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterNamedCameraTypes();
void BindNamedCameras(Scripting::Registry& registry);

} // namespace Quarlow
