/*
 * Makes the scene's camera components known to the engine, and at the end gives back the one image
 * that outlives them.
 */
#include "scene/cameras/registration.h"

#include "scene/cameras/camera_follow.h"
#include "scene/cameras/camera_settings.h"
#include "scene/cameras/first_scene_camera.h"
#include "scene/cameras/full_dialog_camera.h"
#include "scene/cameras/low_resolution_cameras.h"
#include "scene/cameras/render_texture_for_camera.h"
#include "scene/cameras/reporting_cameras.h"
#include "scene/cameras/ui_modal_back_camera.h"

namespace Quarlow {

void RegisterSceneCameraTypes() {
    using namespace G7::Camera;
    Engine::RegisterType<BaseSceneCamera, YardSceneCamera, CameraFollow, CameraSettings, FirstSceneCamera>();
    Engine::RegisterType<DungeonSceneObjectCamera, FirstSceneCameraForEdit, FirstLightMeshCamera,
                         DungeonSceneObjectSpriteMaskCamera>();
    Engine::RegisterType<FullDialogCamera, UIModalBackCamera, RenderTextureForCamera>();
}

// The image sits in a holder shared by the whole process, which no camera empties when it is
// destroyed. Releasing it returns a texture to the pool, so the pool must still be there.
void ShutDownSceneCameras() {
    G7::Camera::RenderTextureForCamera::ReleaseSceneRT();
}

} // namespace Quarlow
