#include "engine/graphics/screen_capture.h"

#include "base/errors.h"
#include "base/files.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/scene/guarded.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/screen.h"

namespace Engine {
namespace {

std::vector<std::string> requestedFiles;

} // namespace

Image ScreenCapture::ReadPixels() {
    Image image = Picture::Read(Graphics::Contents(nullptr), Screen::Width(), Screen::Height());
    image.MakeOpaque();
    return image;
}

AssetRef<Texture2D> ScreenCapture::CaptureToTexture() {
    return MakeAsset<Texture2D>(ReadPixels(), PixelChannels::Rgb);
}

void ScreenCapture::CaptureToFile(std::string fileName) {
    if (fileName.empty()) {
        throw ArgumentError("a screen capture needs a file name");
    }
    requestedFiles.push_back(std::move(fileName));
}

void ScreenCapture::WriteRequestedFiles() {
    if (requestedFiles.empty()) {
        return;
    }
    const std::vector<std::string> names = std::exchange(requestedFiles, {});
    const std::string png = ReadPixels().EncodePng(PixelChannels::Rgb);
    for (const std::string& name : names) {
        Guarded([&] {
            WriteFileAtomically(std::filesystem::path(Application::PersistentDataPath()) / name, png);
        });
    }
}

} // namespace Engine
