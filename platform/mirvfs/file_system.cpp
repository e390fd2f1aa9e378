/*
 * Sends a folder's lookups one of two ways: shipped folders by their plain path, others from the
 * start that ReadStartOf chooses.
 */
#include "mirvfs/file_system.h"

#include "base/files.h"
#include "mirvfs/data_root.h"
#include "mirvfs/paths.h"

#include <filesystem>

namespace Mirvfs {

bool Folder::Exists() const {
    if (IsShipped()) {
        std::error_code error;
        // The error_code overload makes a failed lookup count as absent.
        return std::filesystem::is_directory(path_, error);
    }
    const auto [root, way] = ReadStartOf(path_);
    return Base::OpenFolder(root, way).has_value();
}

std::shared_ptr<File> Folder::Open(const std::string& path) const {
    // What is not shipped lies in the data folder.
    return IsShipped() ? File::Open(JoinPath(path_, path), assetRootLength_) : File::OpenIn(path_, path);
}

} // namespace Mirvfs
