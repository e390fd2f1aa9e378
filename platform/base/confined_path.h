#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// The path without empty, "." and ".." parts. Absent for one that is absolute, names its folder itself or
/// leaves it at any point.
std::optional<std::string> ConfinePath(std::string_view path);

} // namespace Base
