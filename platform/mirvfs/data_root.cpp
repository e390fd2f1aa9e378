#include "mirvfs/data_root.h"

#include "base/immortal.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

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

/// The way from `root` to `folder` when `folder` names it plainly, as the library's own paths do: `root`,
/// then names with no ".", ".." or empty one among them. Any other spelling is left to `Normal`.
std::optional<std::string> PlainWayBelow(std::string_view root, std::string_view folder) {
    if (root.empty() || !folder.starts_with(root) || folder.size() <= root.size() + 1 ||
        folder[root.size()] != '/') {
        return std::nullopt;
    }
    std::string_view way = folder.substr(root.size() + 1);
    if (way.ends_with('/')) {
        way.remove_suffix(1);
    }
    for (std::size_t start = 0; start <= way.size();) {
        const std::size_t end = std::min(way.find('/', start), way.size());
        const std::string_view name = way.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") {
            return std::nullopt;
        }
        start = end + 1;
    }
    return std::string(way);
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
    if (std::optional<std::string> way = PlainWayBelow(root.directory.native(), folder)) {
        return {root.directory.native(), std::move(*way)}; // Every open of a layer's file comes this way.
    }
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
