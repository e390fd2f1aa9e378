#include "engine/scene/system/package_file.h"

#include "base/files.h"

namespace Engine {

std::string ReadPackageFile(const std::filesystem::path& path) {
    return Base::ReadFile(path, kPackageFileLimit);
}

} // namespace Engine
