/*
 * Turns a video's file name into a path and an open stream from the package file system.
 * `OpenVideo` logs what `Locate` found and returns it either way, so callers tell a failure by the
 * empty path.
 */
#include "assets/video/video_paths.h"

#include "assets/loader/resource_loader.h"
#include "content/fs/mirv_fs.h"
#include "core/log/log.h"
#include "core/path.h"
#include "engine/scene/system/application.h"

namespace Quarlow::Video {
namespace {

constexpr std::string_view kTag = "MirvFSHelper";

Engine::MediaFile Locate(const std::string& filename) {
    // In editor mode no package is asked, so each lookup ends as a logged failure.
    if (Assets::ResourceLoader::IsEditorMode()) {
        return {};
    }
    FileSystem::MirvFS::NativeFile found =
        FileSystem::MirvFS::OpenFileNative("main", Path::PathCombineSimple("video", filename));
    // A path without a leading slash is relative to the streaming assets: `video/a.mp4` is joined
    // to that folder, while `/data/a.mp4` is passed on unchanged. An empty path must stay empty,
    // or a failure would look like the folder itself.
    const bool shipped = !found.path.empty() && !found.path.starts_with('/');
    return {.path = shipped ? Path::PathCombine(Engine::Application::StreamingAssetsPath(), found.path)
                            : std::move(found.path),
            .opened = std::move(found.stream)};
}

} // namespace

Engine::MediaFile MirvFSHelper::OpenVideo(const std::string& filename) {
    Engine::MediaFile result = Locate(filename);
    if (result.path.empty()) {
        Log::LogErrorFormat(kTag, "GetVideoPath Fail result = {0}, filename = {1}", result.path, filename);
    } else {
        Log::LogInfoFormat(kTag, "GetVideoPath Success result = {0}, filename = {1}", result.path, filename);
    }
    return result;
}

} // namespace Quarlow::Video
