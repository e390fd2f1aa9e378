#include "base/tree_removal.h"

#include "base/async/cancellation.h"
#include "base/errors.h"
#include "base/format.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

namespace Base {
namespace {

constexpr int kListFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// Folders whose readings stay open, the deepest ones; one above them is opened again through "..", and read
/// again from its start, when the removal comes back to it.
constexpr std::size_t kOpenReadings = 32;

/// A folder that fills while it is emptied is read again this often before it is left.
constexpr int kRereadings = 2;

/// Which folder an open descriptor is, and on which mount it lies: where the system tells mounts apart
/// (a bind mount of a folder of the same file system is a mount of its own), else its device.
struct Place {
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t mount = 0;

    bool IsFolder(const Place& other) const { return device == other.device && inode == other.inode; }
};

std::optional<Place> PlaceOf(int folder) {
    struct statx status {};
    if (statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_MNT_ID, &status) != 0) {
        return std::nullopt;
    }
    const dev_t device = makedev(status.stx_dev_major, status.stx_dev_minor);
    return Place{.device = device,
                 .inode = status.stx_ino,
                 .mount = (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : device};
}

constexpr std::string_view kMount = "it is a mount, which the removal leaves";

std::string Cause(int error) {
    return std::generic_category().message(error);
}

using Reading = std::unique_ptr<DIR, int (*)(DIR*)>;

/// One folder on the way down.
struct Level {
    std::string name; ///< In the folder above.
    Place place;
    Reading reading{nullptr, &closedir}; ///< Null while the level lies above the open ones.
    std::set<std::string> left;          ///< Entries left here, which a new reading passes over.
    bool keeps = false;                  ///< Something in it was left, so it stays.
    int rereadings = 0;
};

/// Empties a folder, from the top down and back, one entry at a time.
class Removal {
public:
    Removal(const std::string& path, const std::stop_token& stop, const LeftEntry& left)
        : path_(path), stop_(stop), left_(left) {}

    bool Entry(const Descriptor& folder, const std::string& name) {
        struct stat status {};
        if (fstatat(folder.Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                return true;
            }
            return Fail(path_, errno);
        }
        const std::optional<Place> above = PlaceOf(folder.Number());
        if (!above) {
            return Fail(path_, errno);
        }
        if (!S_ISDIR(status.st_mode)) {
            if (unlinkat(folder.Number(), name.c_str(), 0) != 0 && errno != ENOENT) {
                Report(path_, errno);
            }
        } else if (Enter(folder.Number(), name, *above, path_)) {
            topParent_ = folder.Number();
            Run();
        }
        return Finish();
    }

    bool Contents(const Descriptor& folder) {
        Descriptor reading(openat(folder.Number(), ".", kListFlags & ~O_NOFOLLOW));
        const std::optional<Place> place = reading ? PlaceOf(reading.Number()) : std::nullopt;
        if (!place) {
            return Fail(path_, errno);
        }
        // A folder that is itself a mount is left as a mount met inside would be.
        const Descriptor parent(openat(reading.Number(), "..", kListFlags & ~O_NOFOLLOW));
        if (const std::optional<Place> above = parent ? PlaceOf(parent.Number()) : std::nullopt;
            above && above->mount != place->mount) {
            Report(path_, kMount);
            return Finish();
        }
        Push({}, std::move(reading), *place);
        Run();
        return Finish();
    }

private:
    void Run() {
        while (!levels_.empty()) {
            // Before each entry, and before each climb back up, which for a deep chain is half the work.
            ThrowIfCancelled(stop_);
            Level& level = levels_.back();
            errno = 0;
            const dirent* entry = readdir(level.reading.get());
            if (!entry) {
                if (errno != 0) {
                    level.keeps = true; // What it still holds is unknown.
                    Report(PathOf(levels_.size() - 1), errno);
                }
                Climb();
                continue;
            }
            const std::string name = entry->d_name;
            if (name == "." || name == ".." || level.left.contains(name)) {
                continue;
            }
            Visit(level, name, entry->d_type);
        }
    }

    /// Removes `name` of the deepest level, or steps into it.
    void Visit(Level& level, const std::string& name, unsigned char type) {
        const int folder = dirfd(level.reading.get());
        if (type != DT_DIR && type != DT_UNKNOWN) {
            if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) {
                return;
            }
            if (errno != EISDIR) {
                LeaveEntry(level, name, errno);
                return;
            }
        }
        if (!Enter(folder, name, level.place, {})) {
            level.left.insert(name); // `level` still stands: nothing was added below it.
            level.keeps = true;
        }
    }

    /// Steps into the folder `name` of `folder`, or removes what stands there if it is none. False when it
    /// was left. `path` names it for messages; empty for the deepest level's entry.
    bool Enter(int folder, const std::string& name, const Place& above, const std::string& path) {
        Descriptor inner(openat(folder, name.c_str(), kListFlags));
        if (!inner) {
            const int cause = errno;
            if (cause == ENOENT) {
                return true;
            }
            // A link or a file in a folder's place goes itself; an empty folder goes even when it cannot
            // be read.
            const int flags = cause == ENOTDIR || cause == ELOOP ? 0 : AT_REMOVEDIR;
            if (unlinkat(folder, name.c_str(), flags) == 0 || errno == ENOENT) {
                return true;
            }
            return Report(path.empty() ? ChildPath(name) : path, flags == 0 ? errno : cause);
        }
        const std::optional<Place> place = PlaceOf(inner.Number());
        if (!place) {
            return Report(path.empty() ? ChildPath(name) : path, errno);
        }
        if (place->mount != above.mount) {
            return Report(path.empty() ? ChildPath(name) : path, kMount);
        }
        Push(name, std::move(inner), *place);
        return true;
    }

    void Push(std::string name, Descriptor folder, const Place& place) {
        Reading reading(fdopendir(folder.Number()), &closedir);
        if (!reading) {
            throw IoError(
                Format("Cannot list {0:q}: {1}", PathOf(levels_.size()) + '/' + name, Cause(errno)));
        }
        folder.Release(); // Closed with the reading.
        levels_.push_back({.name = std::move(name), .place = place, .reading = std::move(reading)});
        if (levels_.size() > kOpenReadings) {
            levels_[levels_.size() - 1 - kOpenReadings].reading.reset();
        }
    }

    /// Leaves the deepest level, read to its end: removes it unless something in it was left.
    void Climb() {
        Level& level = levels_.back();
        const bool leftSome = level.keeps;
        const std::size_t depth = levels_.size() - 1;
        const int above = depth > 0 ? OpenAbove(depth) : topParent_;
        if (above < 0) {
            levels_.pop_back(); // The folder that is emptied, and stays.
            return;
        }
        if (!leftSome) {
            if (unlinkat(above, level.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) {
                levels_.pop_back();
                return;
            }
            if (errno == ENOTEMPTY && level.rereadings++ < kRereadings) {
                rewinddir(level.reading.get()); // Filled meanwhile.
                return;
            }
        }
        const int cause = errno;
        const std::string name = level.name;
        levels_.pop_back();
        if (levels_.empty()) {
            if (!leftSome) {
                Report(path_, cause);
            }
            topLeft_ = true;
            return;
        }
        levels_.back().left.insert(name);
        levels_.back().keeps = true;
        if (!leftSome) {
            Report(ChildPath(name), cause);
        }
    }

    /// The descriptor of the folder above the deepest level, read again from its start if it was closed.
    int OpenAbove(std::size_t depth) {
        Level& above = levels_[depth - 1];
        if (!above.reading) {
            Descriptor opened(openat(dirfd(levels_[depth].reading.get()), "..", kListFlags & ~O_NOFOLLOW));
            const std::optional<Place> place = opened ? PlaceOf(opened.Number()) : std::nullopt;
            if (!place || !place->IsFolder(above.place)) {
                throw IoError(Format("Cannot remove {0:q}: it moved while it was removed.", PathOf(depth)));
            }
            above.reading.reset(fdopendir(opened.Number()));
            if (!above.reading) {
                throw IoError(Format("Cannot list {0:q}: {1}", PathOf(depth - 1), Cause(errno)));
            }
            opened.Release();
        }
        return dirfd(above.reading.get());
    }

    void LeaveEntry(Level& level, const std::string& name, int cause) {
        level.left.insert(name);
        level.keeps = true;
        Report(ChildPath(name), cause);
    }

    bool Report(const std::string& path, int cause) { return Report(path, Cause(cause)); }

    bool Report(const std::string& path, std::string_view cause) {
        if (left_) {
            left_(path, std::string(cause));
        } else if (!firstLeft_) {
            firstLeft_ = Format("Cannot remove {0:q}: {1}", path, cause);
        }
        topLeft_ = true;
        return false;
    }

    bool Fail(const std::string& path, int cause) {
        Report(path, cause);
        return Finish();
    }

    /// True when all is gone; raises for what was left when nobody is told.
    bool Finish() {
        if (firstLeft_) {
            throw IoError(*firstLeft_);
        }
        return !topLeft_;
    }

    std::string PathOf(std::size_t depth) const {
        std::string path = path_;
        for (std::size_t level = 1; level <= depth && level < levels_.size(); ++level) {
            path += '/';
            path += levels_[level].name;
        }
        return path;
    }

    std::string ChildPath(const std::string& name) const { return PathOf(levels_.size() - 1) + '/' + name; }

    const std::string& path_;
    const std::stop_token& stop_;
    const LeftEntry& left_;
    std::vector<Level> levels_;
    int topParent_ = -1;
    bool topLeft_ = false;
    std::optional<std::string> firstLeft_;
};

} // namespace

bool RemoveTree(const Descriptor& folder, const std::string& name, const std::string& path,
                const std::stop_token& stop, const LeftEntry& left) {
    return Removal(path, stop, left).Entry(folder, name);
}

bool RemoveContents(const Descriptor& folder, const std::string& path, const std::stop_token& stop,
                    const LeftEntry& left) {
    return Removal(path, stop, left).Contents(folder);
}

} // namespace Base
