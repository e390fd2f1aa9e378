#include "assets/video/video_paths.h"

#include "assets/loader/resource_loader.h"
#include "content/fs/mirv_fs.h"
#include "core/log/log.h"
#include "core/path.h"
#include "engine/scene/system/application.h"

namespace Quarlow::Video {
namespace {

constexpr std::string_view kTag = "MirvFSHelper";

std::string Locate(const std::string& filename) {
    if (Assets::ResourceLoader::IsEditorMode()) {
        return "";
    }
    const std::string path =
        FileSystem::MirvFS::GetFileNativePath("main", Path::PathCombineSimple("video", filename));
    const bool shipped = !path.empty() && !path.starts_with('/');
    return shipped ? Path::PathCombine(Engine::Application::StreamingAssetsPath(), path) : path;
}

} // namespace

std::string MirvFSHelper::GetVideoPath(const std::string& filename) {
    std::string result = Locate(filename);
    if (result.empty()) {
        Log::LogErrorFormat(kTag, "GetVideoPath Fail result = {0}, filename = {1}", result, filename);
    } else {
        Log::LogInfoFormat(kTag, "GetVideoPath Success result = {0}, filename = {1}", result, filename);
    }
    return result;
}

} // namespace Quarlow::Video
