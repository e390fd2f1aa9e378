#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

/// The most that a file is given which the start reads whole from the application package, or from beside
/// it: app.json, the first scene, a shipped version record, the runner's driver, and the files of its
/// resources. The largest real one holds some hundred KiB; a sparse file would take all of the memory, and
/// the start would wait for it.
inline constexpr std::uint64_t kPackageFileLimit = 16 * 1024 * 1024;
/// The most for an image among the resources, which may be a texture of the largest size.
inline constexpr std::uint64_t kPackageImageLimit = 64 * 1024 * 1024;

/// Reads such a file by its path, which may lead through links. It is never waited for, and must be a plain
/// file of at most `limit` bytes: anything else, a missing file included, raises `IoError` naming the path
/// and what stands there.
std::string ReadPackageFile(const std::filesystem::path& path, std::uint64_t limit = kPackageFileLimit);

} // namespace Engine
