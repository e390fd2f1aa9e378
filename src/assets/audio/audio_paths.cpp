/*
 * Resolves "package:file" names to a path and an opened stream for the sound engine.
 * `PathHelper::Open` splits the name, `MirvFSHelper::OpenAudio` logs the outcome, and `Locate`
 * chooses between the internal root and the mounted package. An empty path means that nothing was
 * found.
 */
#include "assets/audio/audio_paths.h"

#include "assets/loader/resource_loader.h"
#include "base/text.h"
#include "content/fs/mirv_fs.h"
#include "core/log/log.h"
#include "core/path.h"

namespace Quarlow::Audio {
namespace {

using FileSystem::MirvFS;

constexpr std::string_view kTag = "MirvFSHelper";

// "update" is tested before the editor mode, so its files resolve there too if there is an
// internal root. Other packages give nothing in editor mode, and otherwise look below "audios".
MirvFS::NativeFile Locate(const std::string& packageName, const std::string& filename) {
    if (packageName == "update") {
        return MirvFS::HasInternalRoot()
                   ? MirvFS::OpenFileNativeInInternalRoot(Path::PathCombineSimple("update", filename))
                   : MirvFS::NativeFile();
    }
    return Assets::ResourceLoader::IsEditorMode()
               ? MirvFS::NativeFile()
               : MirvFS::OpenFileNative(packageName, Path::PathCombineSimple("audios", filename));
}

void LogMissing(std::string_view packageName, std::string_view filename) {
    if (!filename.ends_with(".awb")) {
        Log::LogErrorFormat(kTag, "GetAudioPath Fail packageName = {0}, filename = {1}", packageName,
                            filename);
    }
}

} // namespace

Engine::MediaFile PathHelper::Open(const std::string& filename) {
    const std::vector<std::string> parts = Split(filename, ':');
    // "update:bgm.acb" gives package "update" and file "bgm.acb". A name with a second colon has
    // three parts and is refused.
    if (parts.size() == 2) {
        return MirvFSHelper::OpenAudio(parts[0], parts[1]);
    }
    Log::LogError("audio", filename + " : prefix error");
    LogMissing("", filename);
    return {};
}

Engine::MediaFile MirvFSHelper::OpenAudio(const std::string& packageName, const std::string& filename) {
    MirvFS::NativeFile found = Locate(packageName, filename);
    if (found.path.empty()) {
        LogMissing(packageName, filename);
    } else {
        Log::LogInfoFormat(kTag, "GetAudioPath Success result = {0}, packageName = {1}, filename = {2}",
                           found.path, packageName, filename);
    }
    return {.path = std::move(found.path), .opened = std::move(found.stream)};
}

} // namespace Quarlow::Audio
