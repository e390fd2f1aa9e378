#pragma once

#include "engine/media/media_file.h"

#include <string>

/// Where videos lie: under "video/" in the package "main". A path is absolute, or empty for no file, which is
/// logged. What opens a file gives it with the path, as its package's check opened it, for the player to
/// read.
namespace Quarlow::Video {

class MirvFSHelper {
public:
    static std::string GetVideoPath(const std::string& filename) { return OpenVideo(filename).path; }
    static Engine::MediaFile OpenVideo(const std::string& filename);
};

class PathHelper {
public:
    static std::string GetPath(const std::string& filename) { return MirvFSHelper::GetVideoPath(filename); }
    static Engine::MediaFile Open(const std::string& filename) { return MirvFSHelper::OpenVideo(filename); }
};

} // namespace Quarlow::Video
