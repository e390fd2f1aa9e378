#pragma once

#include "base/tree_removal.h"

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace Mirvfs {

/// Every change that an update makes to the disk. None is sure to survive a power cut before it is synced:
/// a file's bytes through its `Output`, a name through the folder that holds it. Failures raise `IoError`.
class Disk {
public:
    class Output {
    public:
        virtual ~Output() = default;

        virtual void Write(std::string_view bytes) = 0;
        virtual void Sync() = 0;
    };

    /// The real one, for the folder of a package: it changes nothing outside `folder`, and follows no link
    /// out of it. Every path that it is given lies inside `folder`.
    static std::unique_ptr<Disk> Within(std::string folder);

    virtual ~Disk() = default;

    /// The name must be free.
    virtual std::unique_ptr<Output> CreateFile(const std::string& path) = 0;
    /// Does nothing when the folder exists. Its parent must.
    virtual void MakeFolder(const std::string& path) = 0;
    /// Atomic; replaces a file.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removes whatever is there, a folder with all it holds, as `Base::RemoveTree` removes it: relative to
    /// each folder's descriptor, never following a link, on the mount of the folder above it. A stop comes
    /// between two entries, raises `OperationCancelled` and leaves the rest, as a kill would. Each entry left
    /// is told to `left`; without one, the first raises `IoError` once the rest is removed.
    virtual void RemoveTree(const std::string& path, const std::stop_token& stop,
                            const Base::LeftEntry& left) = 0;
    /// The same for all that the folder holds, which stays. Does nothing when there is no folder there.
    virtual void Empty(const std::string& folder, const std::stop_token& stop,
                       const Base::LeftEntry& left) = 0;
    /// Removes whatever is there, at once, and raises for what it cannot.
    void Remove(const std::string& path) { RemoveTree(path, {}, {}); }
    virtual void SyncFolder(const std::string& path) = 0;
};

/// Makes each of the library's own folders `paths` of a package, in their order, such as its temp and cache
/// folders, when it is missing, and makes it anew when what stands in its place is no plain folder (a link,
/// a file, a pipe...) or a link above it leads out of the data folder: a link is removed itself, nothing of
/// what it leads to is read or kept, and the log names the folder.
void MakeOwnFolders(Disk& disk, const std::vector<std::string>& paths);

/// Raises `IoError` for the first of `paths`, in their order, that is a folder which this process may not
/// list, enter or write to, naming it and the cause: such a folder is the user's to mend, and nothing of it
/// is replaced or discarded.
void CheckFoldersUsable(const std::vector<std::string>& paths);

} // namespace Mirvfs
