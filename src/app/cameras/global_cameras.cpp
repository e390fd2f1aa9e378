/*
 * Keeps a process-wide table of cameras by name and converts points through them. A conversion
 * between two cameras goes by way of the viewport: the source camera turns the point into viewport
 * coordinates, and the destination camera turns those into the wanted space. `AddCamrea` and
 * `RemoveCamrea` maintain the table, and the conversions look their cameras up anew on each call.
 */
#include "app/cameras/global_cameras.h"

#include "base/immortal.h"
#include "base/keyed_hash.h"
#include "engine/graphics/camera.h"

#include <unordered_map>

namespace Quarlow {
namespace {

using Engine::Camera;
using Conversion = Vector3 (Camera::*)(Vector3) const;

struct Cameras : std::unordered_map<std::string, Ref<Camera>, Base::KeyHash<std::string>, std::equal_to<>> {};

// The two member pointers choose the spaces. `ScreenToWorldPoint`, for instance, passes the
// source's `ScreenToViewportPoint` and the destination's `ViewportToWorldPoint`. Both names may
// denote the same camera.
Vector3 ThroughViewport(Vector3 point, const std::string& srcCamera, Conversion toViewport,
                        const std::string& destCamera, Conversion fromViewport) {
    const Ref<Camera> source = GlobalCameras::GetCamera(srcCamera);
    const Ref<Camera> destination = GlobalCameras::GetCamera(destCamera);
    // Callers get a default vector when either name is unknown, and can't tell it from a real
    // result of that value.
    if (!source || !destination) {
        return {};
    }
    return std::invoke(fromViewport, *destination, std::invoke(toViewport, *source, point));
}

} // namespace

Ref<Camera> GlobalCameras::GetCamera(const std::string& name) {
    const Cameras& cameras = Immortal<Cameras>();
    const auto found = cameras.find(name);
    // Null for an unknown name, which callers have to check.
    return found == cameras.end() ? nullptr : found->second.Get();
}

Vector2 GlobalCameras::WorldToScreenPoint(const std::string& srcCamera, const std::string& destCamera,
                                          Vector3 world) {
    const Vector3 screen = ThroughViewport(world, srcCamera, &Camera::WorldToViewportPoint, destCamera,
                                           &Camera::ViewportToScreenPoint);
    // The depth in z is dropped here, while `ScreenToScreenPoint` keeps it.
    return {screen.x, screen.y};
}

Vector3 GlobalCameras::ScreenToWorldPoint(const std::string& srcCamera, const std::string& destCamera,
                                          Vector3 screen) {
    return ThroughViewport(screen, srcCamera, &Camera::ScreenToViewportPoint, destCamera,
                           &Camera::ViewportToWorldPoint);
}

Vector3 GlobalCameras::ScreenToScreenPoint(const std::string& srcCamera, const std::string& destCamera,
                                           Vector3 screen) {
    return ThroughViewport(screen, srcCamera, &Camera::ScreenToViewportPoint, destCamera,
                           &Camera::ViewportToScreenPoint);
}

Vector3 GlobalCameras::ViewToWorldPoint(const std::string& cameraTag, Vector3 view) {
    const Ref<Camera> camera = GetCamera(cameraTag);
    return camera ? camera->ViewportToWorldPoint(view) : Vector3();
}

Vector2 GlobalCameras::ViewToScreenPoint(const std::string& cameraTag, Vector3 view) {
    const Ref<Camera> camera = GetCamera(cameraTag);
    const Vector3 screen = camera ? camera->ViewportToScreenPoint(view) : Vector3();
    return {screen.x, screen.y};
}

bool GlobalCameras::AddCamrea(const std::string& name, Ref<Camera> camera) {
    // `try_emplace` leaves an existing entry as it is and reports false, so the first camera under
    // a name stays.
    return Immortal<Cameras>().try_emplace(name, camera).second;
}

bool GlobalCameras::RemoveCamrea(const std::string& name) {
    // `erase` returns how many entries went, 0 or 1, so an unknown name gives false.
    return Immortal<Cameras>().erase(name) > 0;
}

} // namespace Quarlow
