#include "mirvfs/data_root.h"

#include "base/immortal.h"

#include <filesystem>
#include <mutex>

namespace Mirvfs {
namespace {

struct DataRoot {
    std::mutex mutex;
    std::filesystem::path directory;
};

/// Absolute, with no trailing "/".
std::filesystem::path Normal(const std::string& folder) {
    std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

} // namespace

void SetDataRoot(std::string directory) {
    DataRoot& root = Base::Immortal<DataRoot>();
    const std::scoped_lock lock(root.mutex);
    root.directory = directory.empty() ? std::filesystem::path() : Normal(directory);
}

ReadStart ReadStartOf(const std::string& folder) {
    DataRoot& root = Base::Immortal<DataRoot>();
    const std::scoped_lock lock(root.mutex);
    const std::filesystem::path path = Normal(folder);
    if (!root.directory.empty()) {
        const std::filesystem::path way = path.lexically_relative(root.directory);
        if (way == ".") {
            return {root.directory.native(), {}};
        }
        if (!way.empty() && *way.begin() != "..") {
            return {root.directory.native(), way.native()};
        }
    }
    return {folder, {}};
}

} // namespace Mirvfs
