#pragma once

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
    /// Removes whatever is there, a folder with all it holds. Follows no link.
    virtual void Remove(const std::string& path) = 0;
    virtual void SyncFolder(const std::string& path) = 0;
};

/// Makes each of the library's own folders `paths` of a package, in their order, such as its temp and cache
/// folders, when it is missing, and makes it anew when what stands in its place is no plain folder (a link,
/// a file, a pipe...) or a link above it leads out of the data folder: a link is removed itself, nothing of
/// what it leads to is read or kept, and the log names the folder.
void MakeOwnFolders(Disk& disk, const std::vector<std::string>& paths);

/// `Disk::Remove`, an entry at a time, so that a stop can come between two: it then raises
/// `OperationCancelled` and leaves the rest, for a later removal, as a kill would.
void RemoveUntilStopped(Disk& disk, const std::string& path, const std::stop_token& stop);

} // namespace Mirvfs
