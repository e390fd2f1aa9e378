/*
 * Registers the camera tag, the number component and the three scene limit components with the
 * engine in one call.
 */
#include "app/cameras/registration.h"

#include "app/cameras/camera_tag.h"
#include "app/cameras/int_id.h"
#include "app/cameras/scene_configs.h"

namespace Quarlow {

void RegisterNamedCameraTypes() {
    Engine::RegisterType<CameraTag, IntID, BoxColiderConfig, DragSceneConfig, ZoomSceneConfig>();
}

} // namespace Quarlow
