/*
 * Reduces a relative path to plain parts by its text alone; links on the disk are not looked at.
 * The other two functions build on that result: one turns a refusal into an exception, the other
 * joins the accepted name to its folder.
 */
#include "base/confined_path.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>

namespace Base {

std::optional<std::string> ConfinePath(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string confined;
    confined.reserve(path.size());
    while (!path.empty()) {
        const std::string_view part = path.substr(0, path.find('/'));
        // The last part has no separator behind it, hence the cap.
        path.remove_prefix(std::min(part.size() + 1, path.size()));
        if (part == "..") {
            // Tested at each step, so "a/../../b" is refused at its second "..".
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

std::string ConfineName(std::string_view folder, std::string_view name) {
    std::optional<std::string> confined = ConfinePath(name);
    if (!confined) {
        // The length 1 keeps the null character, which a plain literal would lose.
        throw ArgumentError(Format("The file name {0:q} does not name a file inside {1:q}.",
                                   Replace(name, std::string_view("\0", 1), "\\0"), folder));
    }
    return std::move(*confined);
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
    const std::string confined = ConfineName(folder, name);
    // Both "data" and "data/" give "data/x", and "/" gives "/x".
    if (folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    return std::string(folder).append(1, '/').append(confined);
}

} // namespace Base
