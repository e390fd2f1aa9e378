/*
 * Reads the screen's contents back as an image, a texture or PNG files. File captures are queued
 * by `CaptureToFile` and written by `WriteRequestedFiles`, which has to run after the cameras for
 * the files to show the current frame.
 */
#include "engine/graphics/screen_capture.h"

#include "base/confined_path.h"
#include "base/errors.h"
#include "base/files.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/scene/guarded.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/system/screen.h"

namespace Engine {
namespace {

std::vector<std::string> requestedFiles; ///< In the data folder.

} // namespace

Image ScreenCapture::ReadPixels() {
    Image image = Picture::Read(Graphics::Contents(nullptr), Screen::Width(), Screen::Height());
    image.MakeOpaque();
    return image;
}

AssetRef<Texture2D> ScreenCapture::CaptureToTexture() {
    return MakeAsset<Texture2D>(ReadPixels(), PixelChannels::Rgb);
}

void ScreenCapture::CaptureToFile(std::string_view fileName) {
    if (fileName.empty()) {
        throw ArgumentError("a screen capture needs a file name");
    }
    // A name that cannot be confined to the folder is logged and dropped here, so the caller sees
    // no exception for it, unlike for an empty name.
    try {
        requestedFiles.push_back(ConfineName(Application::PersistentDataPath(), fileName));
    } catch (const ArgumentError& error) {
        EngineLog::Error(error.Message());
    }
}

void ScreenCapture::WriteRequestedFiles() {
    if (requestedFiles.empty()) {
        return;
    }
    // The queue is emptied before anything is written, so a failed write is not tried again in the
    // next frame. The screen is read and encoded once, however many names were requested.
    const std::vector<std::string> names = std::exchange(requestedFiles, {});
    const std::string png = ReadPixels().EncodePng(PixelChannels::Rgb);
    for (const std::string& name : names) {
        Guarded([&] { WriteFileAtomically(Application::PersistentDataPath(), name, png); });
    }
}

} // namespace Engine
