#pragma once

#include <string>
#include <string_view>

namespace Quarlow {

/// Joins paths with "/". Any thread.
class Path {
public:
    /// For file-system paths. Drops one trailing "/" of `path1`, and one of its folders for each "../" at the
    /// start of `path2`. A "../" that finds no "/" left to go back to stays in the result.
    static std::string PathCombine(std::string_view path1, std::string_view path2);
    /// For addresses in the content file system: nothing is removed or resolved.
    static std::string PathCombineSimple(std::string_view path1, std::string_view path2);
};

} // namespace Quarlow
