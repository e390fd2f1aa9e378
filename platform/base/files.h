#pragma once

#include "base/descriptor.h"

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

/// Opens the file `name` in `folder` for reading, both as `WriteFileAtomically` takes them, for files that
/// leave the device, such as logs: no link leads it out of `folder`, and a link under the file's own name is
/// refused, never followed. Absent when there is no such file or folder; any other failure raises `IoError`.
std::optional<Descriptor> OpenToRead(const std::filesystem::path& folder, std::string_view name);
/// The bytes of that file, opened as `OpenToRead` opens it.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& folder, std::string_view name);

/// Replaces the file `name` in `folder` so that a reader, or the next run after a crash, finds all of the old
/// bytes or all of the new. Every write into the data folder goes through here, or through `WriteNewFile`.
/// `name` may come from elsewhere: it is checked as `PathInFolder` checks it, and raises `ArgumentError` when
/// refused. The folders that it names are created, and none of them may, with its links resolved, lie outside
/// `folder`, which itself may be reached through links. A link under the file's own name is replaced, never
/// followed, and the temporary file is always made anew. Raises `IoError`, and then leaves the old file as it
/// was.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
/// The same by way of the temporary file `temporaryName` beside the file, which no other writer may be using;
/// one that an earlier run left is replaced.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view bytes,
                         std::string_view temporaryName);
/// For a path whose folders the caller chose, such as one from the command line: the file's name is `name`,
/// the rest is `folder`, created when missing.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Writes the new file `name` in `folder`, both as `WriteFileAtomically` takes them, but creates no folder.
/// Raises `IoError` when the file or a link by its name exists already, or its folder does not. A failed
/// write leaves no file.
void WriteNewFile(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
/// Creates that file empty, and opens it for writing.
Descriptor CreateNewFile(const std::filesystem::path& folder, std::string_view name);

/// Makes the folder `name` in `folder` and those above it, all as `WriteFileAtomically` makes them.
void CreateFolders(const std::filesystem::path& folder, std::string_view name);

/// Makes the folder `name` in `folder`, both as `WriteFileAtomically` takes them; its parent must exist.
/// Does nothing when there is something by that name.
void MakeFolder(const std::filesystem::path& folder, std::string_view name);

/// Opens the file `name` in `folder` for appending, creating it and its folders, both as
/// `WriteFileAtomically` takes them. A link under the name is replaced by a new file, never followed.
Descriptor OpenToAppend(const std::filesystem::path& folder, std::string_view name);

/// Renames the file `from` in `folder` to `to`, both as `WriteFileAtomically` takes them, and replaces a file
/// `to`. A link is renamed itself. False when there is no `from`.
bool RenameFile(const std::filesystem::path& folder, std::string_view from, std::string_view to);

/// Removes the file `name` in `folder`, both as `WriteFileAtomically` takes them; a link is removed itself.
/// False when there is none. A folder raises `IoError`.
bool RemoveFile(const std::filesystem::path& folder, std::string_view name);

/// Removes `name` in `folder`, both as `WriteFileAtomically` takes them, and a folder with all that it holds.
/// A link is removed itself. Does nothing when there is nothing by that name.
void RemoveAll(const std::filesystem::path& folder, std::string_view name);

/// Raises `IoError` for a failed system call: "Cannot ACTION "PATH": CAUSE". `cause` is an error number.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path, int cause = errno);

} // namespace Base
