/*
 * Keeps a count of enabled dialogs for each camera name, and switches the camera only as its count
 * leaves 0 or returns to it. The counts are shared by all instances, so `OnEnable` and `OnDisable`
 * have to come in pairs under an unchanged `cameraTag_`.
 */
#include "scene/cameras/full_dialog_camera.h"

#include "app/cameras/global_cameras.h"
#include "base/immortal.h"
#include "base/keyed_hash.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"

#include <unordered_map>

namespace Quarlow::G7::Camera {
namespace {

/// By camera name, the enabled dialogs that cover it.
struct CoverCounts : std::unordered_map<std::string, int, Base::KeyHash<std::string>, std::equal_to<>> {};

} // namespace

Description<FullDialogCamera> FullDialogCamera::Describe() {
    return Engine::Declare<FullDialogCamera, Component>("Quarlow.G7.Camera.FullDialogCamera")
        .Field("cameraTag", &FullDialogCamera::cameraTag_);
}

void FullDialogCamera::OnWake() {
    // Has to come before `DestroyWithoutCamera` below, which looks the camera up by this name.
    if (cameraTag_.empty()) {
        cameraTag_ = "Main";
    }
    // `OnSceneLoaded` would miss a dialog that is hidden.
    sceneLoaded_ = Engine::Scenes::OnLoaded().Connect([this](Engine::Scene, Engine::LoadSceneMode mode) {
        if (mode == Engine::LoadSceneMode::Single) {
            DestroyWithoutCamera();
        }
    });
    DestroyWithoutCamera();
}

void FullDialogCamera::OnEnable() {
    // A name not seen before starts at 0. Two dialogs on "Main" take the count through 1, 2, 1, 0:
    // off at the first step, on at the last.
    if (++Immortal<CoverCounts>()[cameraTag_] == 1) {
        SwitchCamera(false);
    }
}

void FullDialogCamera::OnDisable() {
    if (--Immortal<CoverCounts>()[cameraTag_] == 0) {
        SwitchCamera(true);
    }
}

void FullDialogCamera::DestroyWithoutCamera() {
    if (!GlobalCameras::GetCamera(cameraTag_)) {
        Engine::Destroy(this);
    }
}

void FullDialogCamera::SwitchCamera(bool on) const {
    // Looked up afresh on each switch, so a camera that has gone is skipped while the count stays
    // right.
    if (const Ref<Engine::Camera> camera = GlobalCameras::GetCamera(cameraTag_)) {
        camera->SetEnabled(on);
    }
}

} // namespace Quarlow::G7::Camera
