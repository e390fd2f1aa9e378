#pragma once

#include "base/descriptor.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Base {

/// False for a folder, and for what cannot be reached.
bool IsFile(const std::filesystem::path& path);

/// No bound on a read.
inline constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

/// The file's bytes. Raises `IoError`, naming the path and the cause, also for a file of more than `limit`
/// bytes, which is refused unread.
std::string ReadFile(const std::filesystem::path& path, std::uint64_t limit = kNoLimit);

/// What a read of a file that the client wrote itself takes back.
struct ReadRule {
    /// A file of more than one name, which may be an outside file that another linked in, is refused: for
    /// bytes that leave the device, and for a file that is to be added to.
    bool singleLink = false;
    /// What the rule refuses counts as no file rather than raising.
    bool refusedAsAbsent = false;
    /// A larger file is refused.
    std::uint64_t limit = kNoLimit;
};

/// Absent when there is no such file; any other failure raises `IoError`, as does anything but a plain file,
/// which is never waited for: a pipe, say. What `rule` refuses raises too, or counts as no file.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, const ReadRule& rule = {});

/// Opens the file `name` in `folder` for reading, both as `WriteFileAtomically` takes them, for every file
/// that the client reads back from the data folder: no link leads it out of `folder`, a link under the
/// file's own name is refused, never followed, the open never waits, and what it opened must be a plain file,
/// of the size and names that `rule` allows. Absent when there is no such file or folder; what the rule
/// refuses, and any other failure, raises `IoError`.
std::optional<Descriptor> OpenToRead(const std::filesystem::path& folder, std::string_view name,
                                     const ReadRule& rule = {});
/// The bytes of that file, opened as `OpenToRead` opens it. A file that grows beyond the limit while it is
/// read is refused too.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& folder, std::string_view name,
                                             const ReadRule& rule = {});
/// For a path whose folders the caller chose, as `WriteFileAtomically(path, bytes)` takes it.
std::optional<std::string> ReadStoredFile(const std::filesystem::path& path, const ReadRule& rule = {});
/// For a path that the caller was given whole, such as a file system's answer: one that lies below `root`, as
/// its words say, is opened as `OpenToRead(root, name, rule)` opens the rest of it, so that no link on the
/// way leads out of `root`; any other by path, as `ReadFileIfPresent(path, rule)` reads it.
std::optional<Descriptor> OpenToReadBelow(const std::filesystem::path& root,
                                          const std::filesystem::path& path, const ReadRule& rule = {});
/// The bytes of that file, as `ReadFileIfPresent(folder, name, rule)` reads them.
std::optional<std::string> ReadFileBelow(const std::filesystem::path& root, const std::filesystem::path& path,
                                         const ReadRule& rule = {});
/// Opens the folder `name` in `folder`, as `OpenToRead` reaches the folders above a file: no link on the way,
/// nor one in its own place, may lead out of `folder`, which raises `IoError` naming it. Absent when there is
/// no such folder. The descriptor serves only to find files below.
std::optional<Descriptor> OpenFolder(const std::filesystem::path& folder, std::string_view name);
/// The size of an open file. Raises `IoError`, naming `path`.
std::uint64_t SizeOf(const Descriptor& file, std::string_view path);
/// Reads the next bytes of an open file into `buffer`, as many as fit or as are left: none at the end. Raises
/// `IoError`, naming `path`.
std::size_t ReadSome(const Descriptor& file, std::span<char> buffer, std::string_view path);

/// Replaces the file `name` in `folder` so that a reader, or the next run after a crash, finds all of the old
/// bytes or all of the new. Every write into the data folder goes through here, or through `WriteNewFile`.
/// `name` may come from elsewhere: it is checked as `PathInFolder` checks it, and raises `ArgumentError` when
/// refused, as does a name of the temporary files' form. The folders that it names are created, and none of
/// them may, with its links resolved, lie outside `folder`, which itself may be reached through links. A link
/// under the file's own name is replaced, never followed, and the temporary file is always made anew. The
/// writer holds a lock on it until the end, and the first write into a folder in a process removes the
/// temporary files there that no writer holds, which cut writes left. Raises `IoError`, and then leaves the
/// old file as it was.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
/// The same by way of the temporary file `temporaryName` beside the file. One that no writer holds, which an
/// earlier write left, is replaced; one that a writer holds raises `IoError`.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view bytes,
                         std::string_view temporaryName);
/// For a path whose folders the caller chose, such as one from the command line: the file's name is `name`,
/// the rest is `folder`, created when missing.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Writes the new file `name` in `folder`, both as `WriteFileAtomically` takes them, but creates no folder.
/// Raises `IoError` when the file or a link by its name exists already, or its folder does not. The file
/// appears whole, by way of a temporary file as `WriteFileAtomically` makes them, or not at all.
void WriteNewFile(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
/// Creates the new file `name` in `folder`, as `WriteNewFile` takes them, empty, and opens it for writing:
/// for a file in a folder that is itself temporary, such as an update's stage.
Descriptor CreateNewFile(const std::filesystem::path& folder, std::string_view name);

/// Makes the folder `name` in `folder` and those above it, all as `WriteFileAtomically` makes them.
void CreateFolders(const std::filesystem::path& folder, std::string_view name);

/// Makes the folder `name` in `folder`, both as `WriteFileAtomically` takes them; its parent must exist.
/// Does nothing when there is something by that name.
void MakeFolder(const std::filesystem::path& folder, std::string_view name);

/// What stands in the place of the folder `name` in `folder`, both as `WriteFileAtomically` takes them, when
/// that is no plain folder: a link, whatever it leads to, a file, a pipe, a device or a socket ("it is a
/// link"). Absent for a plain folder, and when there is nothing by that name or no folder above it. A link
/// above it that leads out of `folder` raises `IoError`.
std::optional<std::string> FindNoPlainFolder(const std::filesystem::path& folder, std::string_view name);

/// Raises `IoError` when the folder `name` in `folder`, both as `WriteFileAtomically` takes them, is a folder
/// that this process may not list, enter or write to, or one on a read-only file system: `Cannot use "PATH":
/// Permission denied`. Nothing when something else or nothing stands there. A folder above it that cannot be
/// entered raises the same, naming `name`.
void CheckFolderUsable(const std::filesystem::path& folder, std::string_view name);

/// The same for a file: what stands at `name` and is no plain file of one name, a folder say, a link wherever
/// it leads, or a file that has other names, which may be an outside file linked in.
std::optional<std::string> FindNoPlainFile(const std::filesystem::path& folder, std::string_view name);

/// Sixteen hexadecimal digits drawn at random, so that a name made of them is free at the first look
/// whatever a folder holds.
std::string RandomName();

/// Makes the client's own folders `names` in `folder`, in their order, each as `MakeFolder` makes it, so its
/// parent is made before it or exists. Whatever stands in the place of one and is no plain folder is removed
/// first, a link itself and never what it leads to, and `replaced` is told the name and what stood there.
void MakeOwnFolders(const std::filesystem::path& folder, std::span<const std::string> names,
                    const std::function<void(const std::string& name, const std::string& what)>& replaced);

/// Opens the file `name` in `folder` for appending, creating it and its folders, both as
/// `WriteFileAtomically` takes them. Anything but a plain file of one name under the name, such as a link, a
/// pipe or an outside file linked in, is replaced by a new file, never followed or waited for.
Descriptor OpenToAppend(const std::filesystem::path& folder, std::string_view name);

/// Removes in the folder `name` of `folder`, both as `WriteFileAtomically` takes them, or in `folder` itself
/// for an empty name, the temporary files that no writer holds, which cut writes left. `isTemporary` tells
/// them by name; by default, the names that `WriteFileAtomically` gives them. Does nothing when there is no
/// such folder, nor in one that cannot be listed, whose files are still written as before.
void RemoveLeftTemporaries(const std::filesystem::path& folder, std::string_view name = {},
                           const std::function<bool(std::string_view)>& isTemporary = {});
/// Whether `name` has the form of `WriteFileAtomically`'s temporary files.
bool IsTemporaryName(std::string_view name);

/// Renames the file `from` in `folder` to `to`, both as `WriteFileAtomically` takes them, and replaces a file
/// `to`. A link is renamed itself. False when there is no `from`.
bool RenameFile(const std::filesystem::path& folder, std::string_view from, std::string_view to);

/// Removes the file `name` in `folder`, both as `WriteFileAtomically` takes them; a link is removed itself.
/// False when there is none. A folder raises `IoError`.
bool RemoveFile(const std::filesystem::path& folder, std::string_view name);

/// Removes `name` in `folder`, both as `WriteFileAtomically` takes them, and a folder with all that it holds,
/// as `RemoveTree` removes it: a link is removed itself, and a mount inside is left. Does nothing when there
/// is nothing by that name; raises `IoError` for the first entry left, once the rest is removed.
void RemoveAll(const std::filesystem::path& folder, std::string_view name);

/// Raises `IoError` for a failed system call: "Cannot ACTION "PATH": CAUSE". `cause` is an error number.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path, int cause = errno);

} // namespace Base
