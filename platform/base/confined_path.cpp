#include "base/confined_path.h"

#include <algorithm>

namespace Base {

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

} // namespace Base
