#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Texture;
}

namespace Quarlow {

/// Writes pictures as PNG files, and shares them. Main thread only.
class ScreenShotHelper {
public:
    /// Gives the path, in the persistent data folder, that the screen is written to at the end of the frame.
    /// These three raise `ArgumentError` for a name that is absolute or leaves its folder, and then write and
    /// share nothing.
    static std::string CaptureToFile(const std::string& fileName);
    /// Shares that file in the next frame, if the object is still active then.
    static void CaptureAndShare(const std::string& fileName, SceneObject& object);
    /// The file goes into the external root. When it exists already, this raises and shares nothing.
    static void WriteAndShare(const std::string& fileName, const Engine::Texture& texture);
};

/// Hosts one `CaptureAndShare`, and then destroys itself.
class ScreenShot : public Component {
public:
    static Description<ScreenShot> Describe();
};

} // namespace Quarlow
