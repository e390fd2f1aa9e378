/*
 * Enters an object's camera in `GlobalCameras` under the tag's name on waking and removes it on
 * destruction. `added_` links the two: it records whether this tag made the entry and so may
 * remove it.
 */
#include "app/cameras/camera_tag.h"

#include "app/cameras/global_cameras.h"
#include "core/log/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {
namespace {

constexpr std::string_view kLogTag = "CameraTag";

/// A duplicate name mostly comes from a scene that should have been unloaded.
void LogScenes() {
    constexpr std::string_view kTag = "CameraTag Error";
    for (const Engine::Scene scene : Engine::Scenes::Loaded()) {
        // Valid and loaded: a scene is listed only while it is both.
        Log::LogErrorFormat(kTag, "{0} {1} {1}", scene.Name(), static_cast<bool>(scene));
    }
    Log::LogError(kTag, "active is " + Engine::Scenes::Active().Name());
}

} // namespace

Description<CameraTag> CameraTag::Describe() {
    return Engine::Declare<CameraTag, Component>("Quarlow.CameraTag")
        .Field("cameraName", &CameraTag::cameraName);
}

void CameraTag::OnWake() {
    if (cameraName.empty()) {
        Log::LogError(kLogTag, "相机名字不能为空！");
        return;
    }
    // An object without a camera is passed over silently; `added_` stays false.
    const Ref<Engine::Camera> camera = Owner().GetComponent<Engine::Camera>();
    if (!camera) {
        return;
    }
    added_ = GlobalCameras::AddCamrea(cameraName, camera);
    if (!added_) {
        Log::LogError(kLogTag, cameraName + " 相机已存在。请填写正确的名字！");
        LogScenes();
    }
}

void CameraTag::OnDestroy() {
    // A tag that lost its name to an earlier one must leave that tag's entry alone.
    if (!added_) {
        return;
    }
    if (cameraName.empty()) {
        Log::LogError(kLogTag, "相机名字为空，cameraName运行时被修改！");
    } else if (!GlobalCameras::RemoveCamrea(cameraName)) {
        // Reached when no entry has the present name; one made under an earlier name then stays
        // listed.
        Log::LogError(kLogTag, "相机已被删除。请检查cameraName是否在运行时被修改！");
    }
}

} // namespace Quarlow
