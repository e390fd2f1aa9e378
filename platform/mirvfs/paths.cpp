#include "mirvfs/paths.h"

#include "base/zip/zip_entry.h"

#include <algorithm>
#include <filesystem>

namespace Mirvfs {

bool IsPlainName(std::string_view name) {
    return name.find('/') == std::string_view::npos && Base::IsSafeEntryName(name);
}

std::optional<std::string> ConfinePath(std::string_view path) {
    if (path.starts_with('/')) {
        return std::nullopt;
    }
    std::string confined;
    confined.reserve(path.size());
    while (!path.empty()) {
        const std::string_view part = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(part.size() + 1, path.size()));
        if (part == "..") {
            if (confined.empty()) {
                return std::nullopt;
            }
            const std::size_t separator = confined.rfind('/');
            confined.resize(separator == std::string::npos ? 0 : separator);
        } else if (!part.empty() && part != ".") {
            if (!confined.empty()) {
                confined += '/';
            }
            confined += part;
        }
    }
    if (confined.empty()) {
        return std::nullopt;
    }
    return confined;
}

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
    std::ranges::sort(names);
    return names;
}

} // namespace Mirvfs
