#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// The path without empty, "." and ".." parts. Absent for one that is absolute, holds a null character (at
/// which the system would end it), names its folder itself or leaves it at any point.
std::optional<std::string> ConfinePath(std::string_view path);

/// `ConfinePath` of a name that comes from elsewhere and is to name a file in `folder`. Raises
/// `ArgumentError`, naming both, for one that it refuses.
std::string ConfineName(std::string_view folder, std::string_view name);

/// Where a name that comes from elsewhere (a script, a server, a content file) puts a file in `folder`, for
/// every caller that writes or deletes by such a name. Raises `ArgumentError` for a name that
/// `ConfinePath` refuses.
std::string PathInFolder(std::string_view folder, std::string_view name);

} // namespace Base
