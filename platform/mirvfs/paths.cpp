/*
 * Checks names, joins paths as plain text and lists folders.
 */
#include "mirvfs/paths.h"

#include "base/zip/zip_entry.h"

#include <algorithm>
#include <filesystem>

namespace Mirvfs {

bool IsPlainName(std::string_view name) {
    return name.find('/') == std::string_view::npos && Base::IsSafeEntryName(name);
}

// Always adds the slash: "a" and "b/c" give "a/b/c", but an empty folder and "b" give "/b".
std::string JoinPath(std::string_view folder, std::string_view path) {
    std::string joined;
    joined.reserve(folder.size() + 1 + path.size());
    joined.append(folder).append(1, '/').append(path);
    return joined;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    // The iterator promises no order.
    std::ranges::sort(names);
    return names;
}

} // namespace Mirvfs
