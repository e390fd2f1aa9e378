#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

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

/// Makes the library's own folder `path`, a temp or cache folder, when it is missing, and makes it anew when
/// a link in its place, or above it, leads out of the data folder: nothing of what it leads to is read or
/// kept, and the log names the link.
void MakeOwnFolder(Disk& disk, const std::string& path);

/// `Disk::Remove`, an entry at a time, so that a stop can come between two: it then raises
/// `OperationCancelled` and leaves the rest, for a later removal, as a kill would.
void RemoveUntilStopped(Disk& disk, const std::string& path, const std::stop_token& stop);

} // namespace Mirvfs
