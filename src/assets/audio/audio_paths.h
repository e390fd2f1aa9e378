#pragma once

#include <string>

/// Where sound files lie. A path is absolute for a downloaded file, relative to the application package for
/// a shipped one, and empty for none. A failure is logged, except for a stream file, which a sheet may lack.
namespace Quarlow::Audio {

class PathHelper {
public:
    /// `filename` is "package:file".
    static std::string GetPath(const std::string& filename);
};

class MirvFSHelper {
public:
    /// The package "update" needs no mount, so that its music can play during the start-up update.
    static std::string GetAudioPath(const std::string& packageName, const std::string& filename);
};

} // namespace Quarlow::Audio
