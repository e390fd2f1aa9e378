/*
 * Declares how scene cameras are registered, bound to scripts and shut down.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterSceneCameraTypes();
void BindSceneCameras(Scripting::Registry& registry);
void ShutDownSceneCameras();

} // namespace Quarlow
