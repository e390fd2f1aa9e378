#include "base/files.h"

#include "base/confined_path.h"
#include "base/descriptor.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/scope_exit.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace Base {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

std::string ReadToEnd(std::FILE* file, std::string_view path) {
    std::string bytes;
    char block[16 * 1024];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) {
        bytes.append(block, count);
    }
    if (std::ferror(file)) {
        ThrowFileError("read", path);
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
        if (!linked) {
            ThrowFileError(action_, path_);
        }
        if (!LiesWithin(linked, rootFile_)) {
            throw IoError(Format("Cannot {0} \"{1}\": the link \"{2}\" leads out of \"{3}\".", action_, path_,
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

/// Removes `name` in `folder`, and what a folder holds first. Follows no link.
void RemoveEntry(const Descriptor& folder, const std::string& name, const std::string& path) {
    if (unlinkat(folder.Number(), name.c_str(), 0) == 0 || errno == ENOENT) {
        return;
    }
    if (errno != EISDIR) {
        ThrowFileError("remove", path);
    }
    Descriptor inner(openat(folder.Number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!inner) {
        ThrowFileError("remove", path);
    }
    // The listing takes a descriptor of its own, so that `inner` stays usable for the removals.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(dup(inner.Number())), &closedir);
    if (!listing) {
        ThrowFileError("remove", path);
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view entryName = entry->d_name;
        if (entryName != "." && entryName != "..") {
            RemoveEntry(inner, std::string(entryName), path + '/' + std::string(entryName));
        }
    }
    if (unlinkat(folder.Number(), name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        ThrowFileError("remove", path);
    }
}

} // namespace

bool IsFile(const fs::path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = ReadFileIfPresent(path);
    if (!bytes) {
        ThrowFileError("read", path.native(), ENOENT);
    }
    return std::move(*bytes);
}

std::optional<std::string> ReadFileIfPresent(const fs::path& path) {
    CheckPath("read", path);
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowFileError("read", path.native());
    }
    return ReadToEnd(file.get(), path.native());
}

std::optional<Descriptor> OpenToRead(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, false, "read");
    if (!target.folder) {
        return std::nullopt;
    }
    Descriptor file(
        openat(target.folder.Number(), target.fileName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowFileError("read", target.path);
    }
    return file;
}

std::optional<std::string> ReadFileIfPresent(const fs::path& folder, std::string_view name) {
    std::optional<Descriptor> descriptor = OpenToRead(folder, name);
    if (!descriptor) {
        return std::nullopt;
    }
    const std::string path = (folder / name).native();
    const File file(fdopen(descriptor->Number(), "rb"));
    if (!file) {
        ThrowFileError("read", path);
    }
    descriptor->Release();
    return ReadToEnd(file.get(), path);
}

void WriteFileAtomically(const fs::path& folder, std::string_view name, std::string_view bytes) {
    static std::atomic<unsigned> counter;
    const Target target = OpenTarget(folder, name, true);
    // Unique among the running writers; one that another process or a link holds is passed over.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporaryName = Format(".{0}-{1}.tmp", getpid(), counter++);
        Descriptor temporary(openat(target.folder.Number(), temporaryName.c_str(), kNewFileFlags, 0666));
        if (temporary) {
            ReplaceBy(target, temporaryName, std::move(temporary), bytes);
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    ThrowFileError("write", target.path);
}

void WriteFileAtomically(const fs::path& folder, std::string_view name, std::string_view bytes,
                         std::string_view temporaryName) {
    const std::string temporary = ConfineName(folder.native(), temporaryName);
    if (temporary.find('/') != std::string::npos) {
        throw ArgumentError(Format("The temporary file \"{0}\" must lie beside \"{1}\".", temporary, name));
    }
    const Target target = OpenTarget(folder, name, true);
    // Removing a name takes away a link, never what it leads to.
    unlinkat(target.folder.Number(), temporary.c_str(), 0);
    Descriptor file(openat(target.folder.Number(), temporary.c_str(), kNewFileFlags, 0666));
    if (!file) {
        ThrowFileError("write", target.path);
    }
    ReplaceBy(target, temporary, std::move(file), bytes);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    WriteFileAtomically(path.parent_path(), path.filename().native(), bytes);
}

void WriteNewFile(const fs::path& folder, std::string_view name, std::string_view bytes) {
    const Target target = OpenTarget(folder, name, false);
    const Descriptor file = CreateIn(target);
    if (!WriteAll(file.Number(), bytes)) {
        const int cause = errno;
        unlinkat(target.folder.Number(), target.fileName.c_str(), 0);
        ThrowFileError("write", target.path, cause);
    }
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

Descriptor OpenToAppend(const fs::path& folder, std::string_view name) {
    const Target target = OpenTarget(folder, name, true);
    for (int round = 0; round < 8; ++round) {
        Descriptor file(openat(target.folder.Number(), target.fileName.c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file) {
            return file;
        }
        if (errno != ELOOP) {
            break;
        }
        // Removing a name takes away a link, never what it leads to.
        unlinkat(target.folder.Number(), target.fileName.c_str(), 0);
    }
    ThrowFileError("open", target.path);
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
        RemoveEntry(target.folder, target.fileName, target.path);
    }
}

void ThrowFileError(std::string_view action, std::string_view path, int cause) {
    throw IoError(Format("Cannot {0} \"{1}\": {2}", action, path, std::generic_category().message(cause)));
}

} // namespace Base
