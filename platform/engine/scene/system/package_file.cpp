/*
 * Reads a package file whole, passing path and limit to Base::ReadFile.
 */
#include "engine/scene/system/package_file.h"

#include "base/files.h"

namespace Engine {

std::string ReadPackageFile(const std::filesystem::path& path, std::uint64_t limit) {
    return Base::ReadFile(path, limit);
}

} // namespace Engine
