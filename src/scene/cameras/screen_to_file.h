#pragma once

#include "core/vocabulary.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Quarlow {

class ScreenToFile {
public:
    /// Renders the camera once at that size in pixels, and gives the bytes of a PNG file. The camera keeps
    /// its target.
    static std::string Capture(Ref<Engine::Camera> camera, int width, int height);
};

} // namespace Quarlow
