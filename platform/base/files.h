#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// False for a folder, and for what cannot be reached.
bool IsFile(const std::filesystem::path& path);

/// The file's bytes. Raises `IoError`, naming the path and the cause.
std::string ReadFile(const std::filesystem::path& path);

/// Absent when there is no such file; any other failure raises `IoError`.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

/// Replaces the file so that a reader, or the next run after a crash, finds all of the old bytes or all of
/// the new. Creates missing folders. Raises `IoError`, and then leaves the old file as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
/// The same by way of a given temporary file, in the same folder, which no other writer may be using.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& temporary);

/// Raises `IoError` when the file exists already, or its folder does not. A failed write leaves no file.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

/// Raises `IoError` for a failed system call: "Cannot ACTION "PATH": CAUSE". `cause` is an error number.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path, int cause = errno);

} // namespace Base
