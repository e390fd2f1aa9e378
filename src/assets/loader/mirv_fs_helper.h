#pragma once

#include "base/seekable_input.h"

#include <memory>
#include <string>

namespace Quarlow::Assets {

/// Knows where in the content file system a bundle lies.
class MirvFSHelper {
public:
    struct Location {
        std::string package;
        std::string path;
    };

    static Location Locate(const std::string& assetBundleName);
    /// Null when the package is not mounted or lacks the file.
    static std::shared_ptr<Base::SeekableInput> Open(const std::string& assetBundleName);
    /// Always asks the package "main", also for a character model.
    static bool FileExist(const std::string& assetBundleName);
};

} // namespace Quarlow::Assets
