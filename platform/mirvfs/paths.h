#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Mirvfs {

/// A package's version record. It is read like any other of its files.
inline constexpr std::string_view kVersionFile = "version.meta";

/// Whether a package or patch name can only mean one entry of the folder that it is joined to.
bool IsPlainName(std::string_view name);

std::string JoinPath(std::string_view folder, std::string_view path);

/// The names in a folder, sorted. Raises when it cannot be read.
std::vector<std::string> ListFolder(const std::string& folder);

} // namespace Mirvfs
