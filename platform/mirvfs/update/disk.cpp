/*
 * Carries out an update's changes on the real disk, and readies the folders that they need.
 * `SystemDisk` takes full paths; before a change it checks the way to the package's folder, then
 * hands base the path relative to that folder. A new file comes back as a `SystemOutput`, to be
 * written and then synced by the caller, while its name needs a `SyncFolder` of its own. The two
 * free functions examine folders from the start that `ReadStartOf` gives.
 */
#include "mirvfs/update/disk.h"

#include "base/async/cancellation.h"
#include "base/descriptor.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "mirvfs/data_root.h"
#include "mirvfs/file_system.h"
#include "mirvfs/log.h"
#include "mirvfs/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace Mirvfs {
namespace {

using Base::Descriptor;
using Base::ThrowFileError;

// Owns the descriptor of one new file; `path_` only names it in errors.
class SystemOutput final : public Disk::Output {
public:
    SystemOutput(std::string path, Descriptor file) : path_(std::move(path)), file_(std::move(file)) {}

    void Write(std::string_view bytes) override {
        // One call may take only part of the bytes: when 4 of 10 are written, the loop goes on
        // with the other 6. A signal that interrupts the call before that gives EINTR, and the
        // same bytes are tried again.
        while (!bytes.empty()) {
            if (const ssize_t count = write(file_.Number(), bytes.data(), bytes.size()); count >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                ThrowFileError("write", path_);
            }
        }
        // Only a hint: the device works while we unpack, and leaves `Sync` little to wait for.
        sync_file_range(file_.Number(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }

    void Sync() override {
        if (fsync(file_.Number()) != 0) {
            ThrowFileError("sync", path_);
        }
    }

private:
    std::string path_;
    Descriptor file_;
};

/// Each change goes through the checked writes of base, relative to the package's folder.
class SystemDisk final : public Disk {
public:
    explicit SystemDisk(std::string folder) : folder_(std::move(folder)) {}

    std::unique_ptr<Output> CreateFile(const std::string& path) override {
        CheckFolder();
        return std::make_unique<SystemOutput>(path, Base::CreateNewFile(folder_, Inside(path)));
    }

    void MakeFolder(const std::string& path) override {
        CheckFolder();
        Base::MakeFolder(folder_, Inside(path));
    }

    void Rename(const std::string& from, const std::string& to) override {
        CheckFolder();
        // A false result is raised as a missing source, with ENOENT passed outright instead of
        // being taken from `errno`.
        if (!Base::RenameFile(folder_, Inside(from), Inside(to))) {
            ThrowFileError("rename", from, ENOENT);
        }
    }

    void RemoveTree(const std::string& path, const std::stop_token& stop,
                    const Base::LeftEntry& left) override {
        CheckFolder();
        const std::filesystem::path way = Inside(path);
        // The removal works from the parent's descriptor and the last name, so "temp/a" opens
        // "temp" and removes "a" in it. With no parent there is nothing to remove.
        const std::optional<Descriptor> above = Base::OpenFolder(folder_, way.parent_path().native());
        if (above) {
            Base::RemoveTree(*above, way.filename().native(), path, stop, left);
        }
    }

    void Empty(const std::string& path, const std::stop_token& stop, const Base::LeftEntry& left) override {
        CheckFolder();
        const std::filesystem::path way = Inside(path);
        const std::optional<Descriptor> above = Base::OpenFolder(folder_, way.parent_path().native());
        // A link in the folder's place is no folder of ours, wherever it leads.
        const Descriptor folder(above ? openat(above->Number(), way.filename().c_str(),
                                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                      : -1);
        // ENOENT, ENOTDIR and ELOOP mean that no folder stands there, which counts as empty
        // already; another error, such as EACCES, is raised. `errno` matters only when `above` was
        // opened, since `openat` ran only then.
        if (folder) {
            Base::RemoveContents(folder, path, stop, left);
        } else if (above && errno != ENOENT && errno != ENOTDIR && errno != ELOOP) {
            ThrowFileError("empty", path);
        }
    }

    void SyncFolder(const std::string& path) override {
        const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // EINVAL: this kind of file system has no such operation.
        if (!folder || (fsync(folder.Number()) != 0 && errno != EINVAL)) {
            ThrowFileError("sync", path);
        }
    }

private:
    /// The package's folder may be reached through links, but through none that leads out of the data folder,
    /// which raises `IoError`.
    void CheckFolder() const {
        // The opened folder is dropped at once, as only the walk to it counts; so each change
        // repeats the check.
        const auto [root, way] = ReadStartOf(folder_);
        Base::OpenFolder(root, way);
    }

    // Works on the text alone: with "/d/p" as the folder, "/d/p/temp/x" gives "temp/x". A path
    // outside would come out with ".." in it.
    std::string Inside(const std::string& path) const {
        return std::filesystem::path(path).lexically_relative(folder_).native();
    }

    std::string folder_;
};

} // namespace

std::unique_ptr<Disk> Disk::Within(std::string folder) {
    return std::make_unique<SystemDisk>(std::move(folder));
}

void CheckFoldersUsable(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const auto [root, way] = ReadStartOf(path);
        const std::filesystem::path place(path);
        // With nothing below the start, the folder is examined as an entry of its parent: "/d/p"
        // becomes "/d" and "p".
        if (way.empty()) {
            Base::CheckFolderUsable(place.parent_path(), place.filename().native());
        } else {
            Base::CheckFolderUsable(root, way);
        }
    }
}

void MakeOwnFolders(Disk& disk, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::optional<std::string> fault;
        try {
            const auto [root, way] = ReadStartOf(path);
            const std::filesystem::path place(path);
            fault = way.empty() ? Base::FindNoPlainFolder(place.parent_path(), place.filename().native())
                                : Base::FindNoPlainFolder(root, way);
        } catch (const Base::IoError& error) {
            // A failed look counts as a fault too, so it leads to a new folder rather than ending
            // the call.
            fault = error.Message();
        }
        if (fault) {
            Log(MIRVFS_LOG_WARNING, Base::Format("Making {0:q} anew: {1}", path, *fault));
            disk.Remove(path);
        } else if (std::error_code error;
                   std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
            continue; // Which takes no step of the disk, that may be full.
        }
        // Reached when no folder stood there or the faulty entry was just removed. The parent must
        // exist by now, so `paths` has to name a folder before those inside it.
        disk.MakeFolder(path);
    }
}

} // namespace Mirvfs
