/*
 * Pictures reach the share sheet in two ways. A screen capture is written only at the end of the
 * frame, so a component added for the purpose hosts a routine that waits for it; a texture is
 * encoded, written and shared within the call.
 */
#include "app/extras/screen_shot_helper.h"

#include "app/extras/share_helper.h"
#include "base/confined_path.h"
#include "base/files.h"
#include "core/config.h"
#include "engine/graphics/screen_capture.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/application.h"

namespace Quarlow {
namespace {

// Takes the path by value, because the routine runs on after the call that started it has
// returned.
Routine ShareOnceWritten(std::string path, Ref<ScreenShot> host) {
    co_await EndOfFrame{}; // The request may have come too late for the last frame's cameras.
    co_await NextFrame{};
    ShareHelper::ShareImage(path);
    Engine::Destroy(host);
}

} // namespace

std::string ScreenShotHelper::CaptureToFile(const std::string& fileName) {
    // Comes before the capture, so that a name which leaves the folder raises before anything is
    // requested.
    std::string path = PathInFolder(Engine::Application::PersistentDataPath(), fileName);
    Engine::ScreenCapture::CaptureToFile(fileName);
    return path;
}

void ScreenShotHelper::CaptureAndShare(const std::string& fileName, SceneObject& object) {
    std::string path = CaptureToFile(fileName);
    // Each call adds its own host, so the routine's end destroys that one and leaves other shares
    // running.
    ScreenShot& host = object.AddComponent<ScreenShot>();
    host.StartRoutine(ShareOnceWritten(std::move(path), host));
}

void ScreenShotHelper::WriteAndShare(const std::string& fileName, const Engine::Texture& texture) {
    const std::string path = PathInFolder(Config::ExternalPath(), fileName);
    WriteNewFile(Engine::Application::PersistentDataPath(),
                 Config::ExternalName(ConfineName(Config::ExternalPath(), fileName)), texture.EncodePng());
    ShareHelper::ShareImage(path);
}

Description<ScreenShot> ScreenShot::Describe() {
    return Engine::Declare<ScreenShot, Component>("Quarlow.ScreenShot");
}

} // namespace Quarlow
