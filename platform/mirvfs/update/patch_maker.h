#pragma once

#include "base/json_fwd.h"

#include <filesystem>

namespace Mirvfs {

/// Writes the patch file `out`, which turns one version of a package into a later one, and returns its entry
/// for "patch.meta". The versions are those of the folders' records; an empty `oldFolder` is version 0.
/// Raises on failure.
Base::Json MakePatch(const std::filesystem::path& oldFolder, const std::filesystem::path& newFolder,
                     const std::filesystem::path& out);

} // namespace Mirvfs
