#pragma once

#include "core/vocabulary.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Quarlow {

/// The cameras that a `CameraTag` has named; "Main" is the scene's. Main thread only.
///
/// A conversion takes camera names, goes through the viewport, and gives zero when a camera is missing.
/// Nothing else fails, and nothing is logged.
class GlobalCameras {
public:
    /// Null for an unknown name and for a destroyed camera.
    static Ref<Engine::Camera> GetCamera(const std::string& name);

    static Vector2 WorldToScreenPoint(const std::string& srcCamera, const std::string& destCamera,
                                      Vector3 world);
    static Vector3 ScreenToWorldPoint(const std::string& srcCamera, const std::string& destCamera,
                                      Vector3 screen);
    static Vector3 ScreenToScreenPoint(const std::string& srcCamera, const std::string& destCamera,
                                       Vector3 screen);
    static Vector3 ViewToWorldPoint(const std::string& cameraTag, Vector3 view);
    static Vector2 ViewToScreenPoint(const std::string& cameraTag, Vector3 view);

private:
    friend class CameraTag;

    /// False when the name is taken.
    static bool AddCamrea(const std::string& name, Ref<Engine::Camera> camera);
    static bool RemoveCamrea(const std::string& name);
};

} // namespace Quarlow
