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

std::string Locate(const std::string& packageName, const std::string& filename) {
    if (packageName == "update") {
        return MirvFS::HasInternalRoot()
                   ? MirvFS::GetFileNativePathInInternalRoot(Path::PathCombineSimple("update", filename))
                   : "";
    }
    return Assets::ResourceLoader::IsEditorMode()
               ? ""
               : MirvFS::GetFileNativePath(packageName, Path::PathCombineSimple("audios", filename));
}

void LogMissing(std::string_view packageName, std::string_view filename) {
    if (!filename.ends_with(".awb")) {
        Log::LogErrorFormat(kTag, "GetAudioPath Fail packageName = {0}, filename = {1}", packageName,
                            filename);
    }
}

} // namespace

std::string PathHelper::GetPath(const std::string& filename) {
    const std::vector<std::string> parts = Split(filename, ':');
    if (parts.size() == 2) {
        return MirvFSHelper::GetAudioPath(parts[0], parts[1]);
    }
    Log::LogError("audio", filename + " : prefix error");
    LogMissing("", filename);
    return "";
}

std::string MirvFSHelper::GetAudioPath(const std::string& packageName, const std::string& filename) {
    std::string result = Locate(packageName, filename);
    if (result.empty()) {
        LogMissing(packageName, filename);
    } else {
        Log::LogInfoFormat(kTag, "GetAudioPath Success result = {0}, packageName = {1}, filename = {2}",
                           result, packageName, filename);
    }
    return result;
}

} // namespace Quarlow::Audio
