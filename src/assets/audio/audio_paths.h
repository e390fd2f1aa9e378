#pragma once

#include "engine/media/media_file.h"

#include <string>

/// Where sound files lie. A path is absolute for a downloaded file, relative to the application package for
/// a shipped one, and empty for none. A failure is logged, except for a stream file, which a sheet may lack.
/// What opens a file gives it with the path, as its package's check opened it, for the sound engine to read.
namespace Quarlow::Audio {

class PathHelper {
public:
    /// `filename` is "package:file".
    static std::string GetPath(const std::string& filename) { return Open(filename).path; }
    static Engine::MediaFile Open(const std::string& filename);
};

class MirvFSHelper {
public:
    /// The package "update" needs no mount, so that its music can play during the start-up update.
    static std::string GetAudioPath(const std::string& packageName, const std::string& filename) {
        return OpenAudio(packageName, filename).path;
    }
    static Engine::MediaFile OpenAudio(const std::string& packageName, const std::string& filename);
};

} // namespace Quarlow::Audio
