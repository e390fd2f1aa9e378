#pragma once

#include <string>

/// Where videos lie: under "video/" in the package "main". A path is absolute, or empty for no file, which is
/// logged.
namespace Quarlow::Video {

class MirvFSHelper {
public:
    static std::string GetVideoPath(const std::string& filename);
};

class PathHelper {
public:
    static std::string GetPath(const std::string& filename) { return MirvFSHelper::GetVideoPath(filename); }
};

} // namespace Quarlow::Video
