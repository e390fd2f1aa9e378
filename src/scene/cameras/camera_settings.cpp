/*
 * Copies a declared depth-texture mode to the camera on the same object.
 */
#include "scene/cameras/camera_settings.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::Camera {

Description<CameraSettings> CameraSettings::Describe() {
    return Engine::Declare<CameraSettings, Component>("Quarlow.G7.Camera.CameraSettings")
        .Field("depthTextureMode", &CameraSettings::depthTextureMode);
}

void CameraSettings::OnWake() {
    // Runs once, so later changes to the field do not reach the camera. The object must have a
    // Camera.
    Owner().GetComponent<Engine::Camera>()->depthTextureMode = depthTextureMode;
}

} // namespace Quarlow::G7::Camera
