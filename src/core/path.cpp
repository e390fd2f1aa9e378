/*
 * Joins two paths, after resolving leading "../" parts by text alone, without looking at the disk.
 */
#include "core/path.h"

namespace Quarlow {

std::string Path::PathCombine(std::string_view path1, std::string_view path2) {
    constexpr std::string_view kUp = "../";
    if (path1.ends_with('/')) {
        path1.remove_suffix(1);
    }
    // "a/b/" with "../c" gives "a/c", while "a" with "../c" has no slash to cut at and gives
    // "a/../c".
    while (path2.starts_with(kUp)) {
        const std::size_t slash = path1.rfind('/');
        if (slash == std::string_view::npos) {
            break;
        }
        path1 = path1.substr(0, slash);
        path2.remove_prefix(kUp.size());
    }
    return PathCombineSimple(path1, path2);
}

std::string Path::PathCombineSimple(std::string_view path1, std::string_view path2) {
    std::string path;
    path.reserve(path1.size() + 1 + path2.size());
    path.append(path1).append(1, '/').append(path2);
    return path;
}

} // namespace Quarlow
