#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// The screen shows a frame from the end of that frame's cameras until the next frame's. Main thread only.
class ScreenCapture {
public:
    /// What the screen shows now, opaque and at its resolution.
    static Image ReadPixels();
    /// The same as a new RGB texture.
    static AssetRef<Texture2D> CaptureToTexture();
    /// Writes a PNG file into the persistent data folder when this frame's cameras have rendered. A name that
    /// is absolute or leaves the folder is refused, and a failure to write goes to the engine log; an empty
    /// name raises `ArgumentError`.
    static void CaptureToFile(std::string_view fileName);

    /// Once a frame, after the cameras.
    static void WriteRequestedFiles();
};

} // namespace Engine
