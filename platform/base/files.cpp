#include "base/files.h"

#include "base/confined_path.h"
#include "base/descriptor.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "base/tree_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Linux opens a file beneath a folder in one call. Elsewhere, as on a kernel without that call, each read
// takes the walk from folder to folder.
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <utility>

namespace Base {
namespace {

namespace fs = std::filesystem;

/// A device that stands in a file's place is opened before it is refused, and must not become the terminal.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// What a read refuses, for messages.
std::string_view KindOf(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFDIR:
        return "a folder";
    case S_IFIFO:
        return "a named pipe";
    case S_IFCHR:
    case S_IFBLK:
        return "a device";
    case S_IFSOCK:
        return "a socket";
    case S_IFLNK:
        return "a link";
    case S_IFREG:
        return "a file";
    default:
        return "no plain file";
    }
}

/// Why `rule` refuses the open file, or empty.
std::string Refusal(const struct stat& status, const ReadRule& rule) {
    if (!S_ISREG(status.st_mode)) {
        return Format("it is {0}", KindOf(status.st_mode));
    }
    if (rule.singleLink && status.st_nlink > 1) {
        return Format("it has {0} names, and may be another's file linked in", status.st_nlink);
    }
    if (static_cast<std::uint64_t>(status.st_size) > rule.limit) {
        return Format("it is larger than {0} bytes", rule.limit);
    }
    return {};
}

[[noreturn]] void ThrowRefusal(std::string_view path, std::string_view refusal) {
    throw IoError(Format("Cannot read {0:q}: {1}.", path, refusal));
}

/// The rest of the open file, up to `limit` bytes; empty when there are more.
std::optional<std::string> ReadUpTo(const Descriptor& file, std::uint64_t limit, std::string_view path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min(SizeOf(file, path), limit)));
    char block[16 * 1024];
    while (const std::size_t count = ReadSome(file, block, path)) {
        if (count > limit - bytes.size()) {
            return std::nullopt;
        }
        bytes.append(block, count);
    }
    return bytes;
}

/// The system would stop at a null character, and so open another file than the one named.
void CheckPath(std::string_view action, const fs::path& path) {
    if (path.native().find('\0') != std::string::npos) {
        ThrowFileError(action, path.native(), EINVAL);
    }
}

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the open folder is `root` or below it, found by climbing its parents, so that the names by which
/// it was reached do not matter.
bool LiesWithin(const Descriptor& folder, const struct stat& root) {
    struct stat here {};
    if (fstat(folder.Number(), &here) != 0) {
        return false;
    }
    std::optional<Descriptor> parent;
    while (!IsSameFile(here, root)) {
        Descriptor above(openat(parent ? parent->Number() : folder.Number(), "..", kFolderFlags));
        struct stat aboveStat {};
        if (!above || fstat(above.Number(), &aboveStat) != 0 || IsSameFile(aboveStat, here)) {
            return false; // The top of the file system.
        }
        parent.emplace(std::move(above));
        here = aboveStat;
    }
    return true;
}

/// A file to write: its open folder, which lies within the folder that the caller named, and its name there.
/// Without folder when one was missing and not to be made.
struct Target {
    Descriptor folder;
    std::string fileName;
    std::string path; ///< For messages.
};

/// Opens the folder that is to hold a file part by part, from the folder that the caller named, so that a
/// folder moved or a link planted after its check changes nothing. Unless it creates them, it stops at the
/// first missing folder, and then holds none.
class FolderWalk {
public:
    /// `action` names what the caller does, for messages.
    FolderWalk(const fs::path& folder, const std::string& path, bool create,
               std::string_view action = "write")
        : root_(folder.empty() ? fs::path(".") : folder), path_(path), create_(create), action_(action) {
        CheckPath(action_, folder);
        if (create_) {
            std::error_code reported; // By the open below.
            fs::create_directories(root_, reported);
        }
        current_ = Descriptor(open(root_.c_str(), kFolderFlags));
        if (!current_ && errno == ENOENT && !create_) {
            return;
        }
        if (!current_ || fstat(current_.Number(), &rootFile_) != 0) {
            ThrowFileError(action_, path_);
        }
    }

    /// Steps into `part`, by way of a link only to a folder that lies within the first. `reached` is the
    /// way from the first folder, for messages.
    void Enter(const std::string& part, std::string_view reached) {
        if (!current_) {
            return;
        }
        // A folder made by another writer in the meantime is taken on the next round.
        for (int round = 0; round < 8; ++round) {
            if (Descriptor subfolder(openat(current_.Number(), part.c_str(), kFolderFlags | O_NOFOLLOW));
                subfolder) {
                current_ = std::move(subfolder);
                return;
            }
            if (errno != ENOENT) {
                break;
            }
            if (!create_) {
                current_ = Descriptor(-1);
                return;
            }
            if (mkdirat(current_.Number(), part.c_str(), 0777) != 0 && errno != EEXIST) {
                ThrowFileError(action_, path_);
            }
        }
        // A link, or no folder at all, which the second open tells.
        if (errno != ENOTDIR && errno != ELOOP) {
            ThrowFileError(action_, path_);
        }
        Descriptor linked(openat(current_.Number(), part.c_str(), kFolderFlags));
        if (!linked && errno == ENOTDIR && !create_) {
            current_ = Descriptor(-1); // A file: the folder is missing.
            return;
        }
        if (!linked) {
            ThrowFileError(action_, path_);
        }
        if (!LiesWithin(linked, rootFile_)) {
            throw IoError(Format("Cannot {0} {1:q}: the link {2:q} leads out of {3:q}.", action_, path_,
                                 reached, root_.native()));
        }
        current_ = std::move(linked);
    }

    Descriptor Take() { return std::move(current_); }

private:
    fs::path root_;
    const std::string& path_;
    bool create_;
    std::string_view action_;
    Descriptor current_{-1};
    struct stat rootFile_ {};
};

/// Enters each folder of a confined path that ends before `end`.
void EnterFolders(FolderWalk& walk, const std::string& confined, std::size_t end) {
    for (std::size_t start = 0; start < end;) {
        const std::size_t stop = std::min(confined.find('/', start), confined.size());
        walk.Enter(confined.substr(start, stop - start), std::string_view(confined).substr(0, stop));
        start = stop + 1;
    }
}

/// Raises `ArgumentError` for a name that leaves `folder`.
Target OpenTarget(const fs::path& folder, std::string_view name, bool create,
                  std::string_view action = "write") {
    const std::string confined = ConfineName(folder.native(), name);
    const std::size_t nameStart = confined.rfind('/') + 1;
    const std::string path = (folder / confined).native();
    FolderWalk walk(folder, path, create, action);
    EnterFolders(walk, confined, nameStart);
    return {.folder = walk.Take(), .fileName = confined.substr(nameStart), .path = path};
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        if (const ssize_t count = write(file, bytes.data(), bytes.size()); count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// Writes the temporary file and renames it over the target. `temporaryName` is made anew: an existing
/// one is never opened.
void ReplaceBy(const Target& target, const std::string& temporaryName, Descriptor temporary,
               std::string_view bytes) {
    ScopeExit discard([&] { unlinkat(target.folder.Number(), temporaryName.c_str(), 0); });
    if (!WriteAll(temporary.Number(), bytes) || fsync(temporary.Number()) != 0 ||
        renameat(target.folder.Number(), temporaryName.c_str(), target.folder.Number(),
                 target.fileName.c_str()) != 0) {
        ThrowFileError("write", target.path);
    }
    discard.Dismiss();
}

/// Creates the target's file, which must not exist.
Descriptor CreateIn(const Target& target) {
    if (!target.folder) {
        ThrowFileError("create", target.path, ENOENT);
    }
    Descriptor file(openat(target.folder.Number(), target.fileName.c_str(), kNewFileFlags, 0666));
    if (!file) {
        ThrowFileError("create", target.path);
    }
    return file;
}

/// Reads the folder's names, or empty with errno when it cannot be listed. The listing takes a descriptor of
/// its own, so that `folder` stays usable.
std::optional<std::vector<std::string>> TryListNames(const Descriptor& folder) {
    Descriptor opened(openat(folder.Number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) {
        return std::nullopt;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(opened.Number()), &closedir);
    if (!listing) {
        return std::nullopt;
    }
    opened.Release(); // Closed with the listing.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    return names;
}

/// Whether `name` in `folder` still names the open file.
bool StillNamed(const Descriptor& folder, const std::string& name, const Descriptor& file) {
    struct stat named {};
    struct stat opened {};
    return fstatat(folder.Number(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(file.Number(), &opened) == 0 && IsSameFile(named, opened);
}

/// Renames `from` to `to` in `folder` unless something has that name. False, with `errno`, when not.
bool MoveUnlessTaken(const Descriptor& folder, const std::string& from, const std::string& to) {
    if (renameat2(folder.Number(), from.c_str(), folder.Number(), to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without such renames: a second name, which only a free one can be, then without the
    // first.
    if (linkat(folder.Number(), from.c_str(), folder.Number(), to.c_str(), 0) != 0) {
        return false;
    }
    unlinkat(folder.Number(), from.c_str(), 0);
    return true;
}

// A writer holds an exclusive lock on its temporary file from its creation to its rename, and a sweep
// removes only one whose lock it can take, so that neither the process ids of the dead, which the system
// hands out again, nor another client on the same data folder can mislead it. A lock belongs to the open
// file, so two threads of one process exclude each other as two processes do.

/// Creates the temporary file `name` in `folder`, locked. Fails with EEXIST as well when a sweep has it.
Descriptor CreateTemporary(const Descriptor& folder, const std::string& name) {
    Descriptor file(openat(folder.Number(), name.c_str(), kNewFileFlags, 0666));
    if (!file) {
        return file;
    }
    const bool locked = flock(file.Number(), LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK) {
        return file; // A file system without locks: its sweeps, which need one, remove nothing.
    }
    // Without the lock, a sweep holds the file and removes it, or has done so already.
    if (!locked || !StillNamed(folder, name, file)) {
        errno = EEXIST;
        return Descriptor(-1);
    }
    return file;
}

/// Removes the temporary file `name` in `folder` unless its writer still holds it. A link or a pipe under
/// such a name goes too, since no writer makes one. False when something stays by that name.
bool RemoveUnlessHeld(const Descriptor& folder, const std::string& name) {
    struct stat named {};
    if (fstatat(folder.Number(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    if (S_ISDIR(named.st_mode)) {
        return false;
    }
    Descriptor file(-1);
    if (S_ISREG(named.st_mode)) {
        file = Descriptor(openat(folder.Number(), name.c_str(), kReadFlags | O_NOFOLLOW));
        if (!file || flock(file.Number(), LOCK_EX | LOCK_NB) != 0 || !StillNamed(folder, name, file)) {
            return false;
        }
    }
    return unlinkat(folder.Number(), name.c_str(), 0) == 0 || errno == ENOENT;
}

/// A folder that cannot be listed, though it can be written to, is left as it is: its writes go on.
void RemoveLeftTemporariesIn(const Descriptor& folder,
                             const std::function<bool(std::string_view)>& isTemporary) {
    for (const std::string& name : TryListNames(folder).value_or(std::vector<std::string>())) {
        if (isTemporary ? isTemporary(name) : IsTemporaryName(name)) {
            RemoveUnlessHeld(folder, name);
        }
    }
}

/// Only the first write into a folder in a process looks for what cut writes left there: the process's own
/// writes leave nothing while it runs.
void RemoveLeftTemporariesOnce(const Target& target) {
    static std::mutex mutex;
    static std::set<std::pair<dev_t, ino_t>> swept;
    struct stat folder {};
    if (fstat(target.folder.Number(), &folder) != 0) {
        return; // The write reports it.
    }
    {
        const std::scoped_lock lock(mutex);
        if (!swept.emplace(folder.st_dev, folder.st_ino).second) {
            return;
        }
    }
    RemoveLeftTemporariesIn(target.folder, {});
}

std::string NewTemporaryName() {
    return Format(".{0}.tmp", RandomName());
}

/// A target for a whole file, whose name may not be one that a sweep would take.
Target OpenWholeFileTarget(const fs::path& folder, std::string_view name, bool create) {
    Target target = OpenTarget(folder, name, create);
    if (IsTemporaryName(target.fileName)) {
        throw ArgumentError(Format("The name of {0:q} has the form of a temporary file's.", target.path));
    }
    return target;
}

/// Creates a temporary file of a new name in the target's folder.
std::pair<std::string, Descriptor> CreateTemporaryBeside(const Target& target) {
    RemoveLeftTemporariesOnce(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = NewTemporaryName();
        if (Descriptor temporary = CreateTemporary(target.folder, name)) {
            return {std::move(name), std::move(temporary)};
        }
        if (errno != EEXIST) {
            break;
        }
    }
    ThrowFileError("write", target.path);
}

} // namespace

bool IsFile(const fs::path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

std::string ReadFile(const fs::path& path, std::uint64_t limit) {
    std::optional<std::string> bytes = ReadFileIfPresent(path, {.limit = limit});
    if (!bytes) {
        ThrowFileError("read", path.native(), ENOENT);
    }
    return std::move(*bytes);
}

namespace {

/// `ReadFileIfPresent(path, rule)`'s open, and the path for messages.
std::optional<std::pair<Descriptor, std::string>> OpenPath(const fs::path& path, const ReadRule& rule) {
    CheckPath("read", path);
    Descriptor file(open(path.c_str(), kReadFlags));
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowFileError("read", path.native());
    }
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) {
        ThrowFileError("read", path.native());
    }
    if (std::string refusal = Refusal(status, rule); !refusal.empty()) {
        if (rule.refusedAsAbsent) {
            return std::nullopt;
        }
        ThrowRefusal(path.native(), refusal);
    }
    return std::pair(std::move(file), path.native());
}

/// The rest of the open file, by `rule`.
std::optional<std::string> ReadByRule(const std::pair<Descriptor, std::string>& opened,
                                      const ReadRule& rule) {
    std::optional<std::string> bytes = ReadUpTo(opened.first, rule.limit, opened.second);
    if (!bytes && !rule.refusedAsAbsent) {
        ThrowRefusal(opened.second, Format("it is larger than {0} bytes", rule.limit));
    }
    return bytes;
}

} // namespace

std::optional<std::string> ReadFileIfPresent(const fs::path& path, const ReadRule& rule) {
    const auto opened = OpenPath(path, rule);
    return opened ? ReadByRule(*opened, rule) : std::nullopt;
}

namespace {

/// `OpenToRead`, and the path for messages.
/// Opens the file `confined` below `folder` in one call where the system can, by the rule of `FolderWalk`: no
/// step leaves the folder, and the file's own name is never followed. Empty when it cannot tell; errno is
/// then ENOENT for a file or folder that is missing, and anything else sends the caller to the walk, which
/// knows the cause.
Descriptor OpenBeneath([[maybe_unused]] const fs::path& folder,
                       [[maybe_unused]] const std::string& confined) {
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
    const Descriptor root(open(folder.empty() ? "." : folder.c_str(), kFolderFlags));
    if (!root) {
        if (errno != ENOENT) {
            errno = EAGAIN; // The walk reports it.
        }
        return Descriptor(-1);
    }
    // A link that leads out fails with EXDEV, even one back in, which the walk takes.
    open_how how{};
    how.flags = kReadFlags | O_NOFOLLOW;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    Descriptor file(
        static_cast<int>(syscall(SYS_openat2, root.Number(), confined.c_str(), &how, sizeof how)));
    if (!file && errno == ENOTDIR) {
        errno = ENOENT; // A file where a folder should be.
    }
    return file;
#else
    errno = ENOSYS;
    return Descriptor(-1);
#endif
}

std::optional<std::pair<Descriptor, std::string>> OpenAndName(const fs::path& folder, std::string_view name,
                                                              const ReadRule& rule) {
    const std::string confined = ConfineName(folder.native(), name);
    CheckPath("read", folder);
    std::string path = (folder / confined).native();
    Descriptor file = OpenBeneath(folder, confined);
    if (!file && errno == ENOENT) {
        return std::nullopt;
    }
    if (!file) {
        Target target = OpenTarget(folder, name, false, "read");
        if (!target.folder) {
            return std::nullopt;
        }
        file = Descriptor(openat(target.folder.Number(), target.fileName.c_str(), kReadFlags | O_NOFOLLOW));
    }
    std::string refusal;
    if (file) {
        struct stat status {};
        if (fstat(file.Number(), &status) != 0) {
            ThrowFileError("read", path);
        }
        refusal = Refusal(status, rule);
    } else if (errno == ELOOP || errno == ENXIO) { // ENXIO: a socket.
        refusal = errno == ELOOP ? "it is a link" : "it is a socket";
    } else if (errno == ENOENT) {
        return std::nullopt;
    } else {
        ThrowFileError("read", path);
    }
    if (refusal.empty()) {
        return std::pair(std::move(file), std::move(path));
    }
    if (rule.refusedAsAbsent) {
        return std::nullopt;
    }
    ThrowRefusal(path, refusal);
}

} // namespace

std::optional<Descriptor> OpenToRead(const fs::path& folder, std::string_view name, const ReadRule& rule) {
    if (auto opened = OpenAndName(folder, name, rule)) {
        return std::move(opened->first);
    }
    return std::nullopt;
}

std::optional<std::string> ReadFileIfPresent(const fs::path& folder, std::string_view name,
                                             const ReadRule& rule) {
    const auto opened = OpenAndName(folder, name, rule);
    return opened ? ReadByRule(*opened, rule) : std::nullopt;
}

std::optional<std::string> ReadStoredFile(const fs::path& path, const ReadRule& rule) {
    return ReadFileIfPresent(path.parent_path(), path.filename().native(), rule);
}

namespace {

/// The path's way from `root`, by its words alone; absent when it does not lie below.
std::optional<std::string> WayBelow(const fs::path& root, const fs::path& path) {
    const fs::path way = path.lexically_normal().lexically_relative(root.lexically_normal());
    if (way.empty() || way == "." || *way.begin() == "..") {
        return std::nullopt;
    }
    return way.native();
}

/// `OpenToReadBelow`, and the path for messages.
std::optional<std::pair<Descriptor, std::string>> OpenBelow(const fs::path& root, const fs::path& path,
                                                            const ReadRule& rule) {
    const std::optional<std::string> way = WayBelow(root, path);
    return way ? OpenAndName(root, *way, rule) : OpenPath(path, rule);
}

} // namespace

std::optional<Descriptor> OpenToReadBelow(const fs::path& root, const fs::path& path, const ReadRule& rule) {
    if (auto opened = OpenBelow(root, path, rule)) {
        return std::move(opened->first);
    }
    return std::nullopt;
}

std::optional<std::string> ReadFileBelow(const fs::path& root, const fs::path& path, const ReadRule& rule) {
    const auto opened = OpenBelow(root, path, rule);
    return opened ? ReadByRule(*opened, rule) : std::nullopt;
}

std::optional<Descriptor> OpenFolder(const fs::path& folder, std::string_view name) {
    const std::string confined = name.empty() ? std::string() : ConfineName(folder.native(), name);
    const std::string path = confined.empty() ? folder.native() : (folder / confined).native();
    FolderWalk walk(folder, path, false, "read");
    EnterFolders(walk, confined, confined.size());
    if (Descriptor opened = walk.Take()) {
        return opened;
    }
    return std::nullopt;
}

std::uint64_t SizeOf(const Descriptor& file, std::string_view path) {
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) {
        ThrowFileError("measure", path);
    }
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t ReadSome(const Descriptor& file, std::span<char> buffer, std::string_view path) {
    for (;;) {
        const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            ThrowFileError("read", path);
        }
    }
}

void WriteFileAtomically(const fs::path& folder, std::string_view name, std::string_view bytes) {
    const Target target = OpenWholeFileTarget(folder, name, true);
    auto [temporaryName, temporary] = CreateTemporaryBeside(target);
    ReplaceBy(target, temporaryName, std::move(temporary), bytes);
}

void WriteFileAtomically(const fs::path& folder, std::string_view name, std::string_view bytes,
                         std::string_view temporaryName) {
    const std::string temporary = ConfineName(folder.native(), temporaryName);
    if (temporary.find('/') != std::string::npos) {
        throw ArgumentError(Format("The temporary file {0:q} must lie beside {1:q}.", temporary, name));
    }
    const Target target = OpenWholeFileTarget(folder, name, true);
    RemoveLeftTemporariesOnce(target);
    // What an earlier write left goes; a link, never what it leads to.
    if (!RemoveUnlessHeld(target.folder, temporary)) {
        throw IoError(Format("Cannot write {0:q}: its temporary file {1:q} is in use or in the way.",
                             target.path, temporary));
    }
    Descriptor file = CreateTemporary(target.folder, temporary);
    if (!file) {
        ThrowFileError("write", target.path);
    }
    ReplaceBy(target, temporary, std::move(file), bytes);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    WriteFileAtomically(path.parent_path(), path.filename().native(), bytes);
}

void WriteNewFile(const fs::path& folder, std::string_view name, std::string_view bytes) {
    const Target target = OpenWholeFileTarget(folder, name, false);
    if (!target.folder) {
        ThrowFileError("create", target.path, ENOENT);
    }
    auto [temporaryName, temporary] = CreateTemporaryBeside(target);
    ScopeExit discard([&] { unlinkat(target.folder.Number(), temporaryName.c_str(), 0); });
    if (!WriteAll(temporary.Number(), bytes) || fsync(temporary.Number()) != 0) {
        ThrowFileError("write", target.path);
    }
    if (!MoveUnlessTaken(target.folder, temporaryName, target.fileName)) {
        ThrowFileError("create", target.path);
    }
    discard.Dismiss();
}

Descriptor CreateNewFile(const fs::path& folder, std::string_view name) {
    return CreateIn(OpenTarget(folder, name, false));
}

void CreateFolders(const fs::path& folder, std::string_view name) {
    const std::string confined = ConfineName(folder.native(), name);
    const std::string path = (folder / confined).native();
    FolderWalk walk(folder, path, true);
    EnterFolders(walk, confined, confined.size());
}

void MakeFolder(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, false);
    if (!target.folder) {
        ThrowFileError("create", target.path, ENOENT);
    }
    if (mkdirat(target.folder.Number(), target.fileName.c_str(), 0777) != 0 && errno != EEXIST) {
        ThrowFileError("create", target.path);
    }
}

namespace {

/// What stands at `name` in `folder`, both as `WriteFileAtomically` takes them, when it is not of the kind
/// `plain`; absent when it is, and when there is nothing by that name or no folder above it.
std::optional<std::string> FindOtherThan(mode_t plain, const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, false, "read");
    if (!target.folder) {
        return std::nullopt;
    }
    struct stat status {};
    if (fstatat(target.folder.Number(), target.fileName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowFileError("read", target.path);
    }
    if ((status.st_mode & S_IFMT) != plain) {
        return Format("it is {0}", KindOf(status.st_mode));
    }
    if (plain == S_IFREG && status.st_nlink > 1) {
        // Writing through this name would write into each of the others.
        return Format("it has {0} names, and may be another's file linked in", status.st_nlink);
    }
    return std::nullopt;
}

} // namespace

void CheckFolderUsable(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, false, "use");
    struct stat status {};
    if (!target.folder ||
        fstatat(target.folder.Number(), target.fileName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(status.st_mode)) {
        return;
    }
    if (faccessat(target.folder.Number(), target.fileName.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) {
        ThrowFileError("use", target.path);
    }
}

std::optional<std::string> FindNoPlainFolder(const fs::path& folder, std::string_view name) {
    return FindOtherThan(S_IFDIR, folder, name);
}

std::optional<std::string> FindNoPlainFile(const fs::path& folder, std::string_view name) {
    return FindOtherThan(S_IFREG, folder, name);
}

std::string RandomName() {
    static std::mutex mutex;
    static std::mt19937_64 numbers{std::random_device()()};
    const std::scoped_lock lock(mutex);
    return Format("{0:x16}", numbers());
}

void MakeOwnFolders(const fs::path& folder, std::span<const std::string> names,
                    const std::function<void(const std::string& name, const std::string& what)>& replaced) {
    for (const std::string& name : names) {
        if (const std::optional<std::string> what = FindNoPlainFolder(folder, name)) {
            replaced(name, *what);
            RemoveAll(folder, name);
        }
        MakeFolder(folder, name);
    }
}

Descriptor OpenToAppend(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, true);
    for (int round = 0; round < 8; ++round) {
        Descriptor file(openat(target.folder.Number(), target.fileName.c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                               0666));
        struct stat status {};
        if (file && fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
            return file;
        }
        // ENXIO: a pipe that nobody reads, or a socket.
        if (!file && errno != ELOOP && errno != ENXIO) {
            break;
        }
        // Removing a name takes away a link, or the name of another's file, never what it leads to.
        unlinkat(target.folder.Number(), target.fileName.c_str(), 0);
    }
    ThrowFileError("open", target.path);
}

void RemoveLeftTemporaries(const fs::path& folder, std::string_view name,
                           const std::function<bool(std::string_view)>& isTemporary) {
    std::string path = folder.native();
    Descriptor opened(-1);
    if (name.empty()) {
        FolderWalk walk(folder, path, false, "clean");
        opened = walk.Take();
    } else {
        const std::string confined = ConfineName(folder.native(), name);
        path = (folder / confined).native();
        FolderWalk walk(folder, path, false, "clean");
        EnterFolders(walk, confined, confined.size());
        opened = walk.Take();
    }
    if (opened) {
        RemoveLeftTemporariesIn(opened, isTemporary);
    }
}

bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= 1 + kSuffix.size() || !name.starts_with('.') || !name.ends_with(kSuffix)) {
        return false;
    }
    const std::string_view middle = name.substr(1, name.size() - 1 - kSuffix.size());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); };
    if (middle.size() == 16 && std::ranges::all_of(middle, isHex)) {
        return true;
    }
    // PID-COUNTER, as earlier versions named them.
    const std::size_t dash = middle.find('-');
    return dash != std::string_view::npos && dash > 0 && dash + 1 < middle.size() &&
           std::ranges::all_of(middle.substr(0, dash), isDigit) &&
           std::ranges::all_of(middle.substr(dash + 1), isDigit);
}

namespace {

/// For a system call's result: true when it did its work, false when it found no such file. Any other
/// failure raises `IoError`.
bool Succeeded(int result, std::string_view action, std::string_view path) {
    if (result == 0) {
        return true;
    }
    if (errno == ENOENT) {
        return false;
    }
    ThrowFileError(action, path);
}

} // namespace

bool RenameFile(const fs::path& folder, std::string_view from, std::string_view to) {
    const Target source = OpenTarget(folder, from, true);
    const Target target = OpenTarget(folder, to, true);
    return Succeeded(renameat(source.folder.Number(), source.fileName.c_str(), target.folder.Number(),
                              target.fileName.c_str()),
                     "rename", source.path);
}

bool RemoveFile(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, false);
    if (!target.folder) {
        return false;
    }
    return Succeeded(unlinkat(target.folder.Number(), target.fileName.c_str(), 0), "remove", target.path);
}

void RemoveAll(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, false);
    if (target.folder) {
        RemoveTree(target.folder, target.fileName, target.path);
    }
}

void ThrowFileError(std::string_view action, std::string_view path, int cause) {
    throw IoError(Format("Cannot {0} {1:q}: {2}", action, path, std::generic_category().message(cause)));
}

} // namespace Base
