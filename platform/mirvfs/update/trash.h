#pragma once

#include "mirvfs/update/disk.h"

namespace Mirvfs {

/// A package's folder for what its updates no longer need: the downloads, and whatever a stopped update left
/// in its temp folder. Each is moved in with one rename, so that no step of an update waits for its removal,
/// and removed later, an entry at a time.
class Trash {
public:
    explicit Trash(const std::string& packageFolder);

    const std::string& Path() const { return path_; }

    /// Moves the file or folder in, if there is one, under a name of its own, with one rename whatever it
    /// holds.
    void MoveIn(Disk& disk, const std::string& path) const;
    /// Moves what the folder holds in, if it holds anything, with one rename whatever that is: the folder
    /// itself goes, and an empty one takes its place.
    void MoveContentsIn(Disk& disk, const std::string& folder) const;

private:
    /// A path in the trash that nothing has.
    std::string FreeName() const;

    std::string path_;
};

/// Removes what the trash holds, an entry at a time. A stop comes between two, raises `OperationCancelled`
/// and leaves the rest, as a kill would. What cannot be removed, or lies on another mount, is left, and a
/// warning names it once in the process; the rest goes.
void EmptyTrash(Disk& disk, const std::string& trash, const std::stop_token& stop);

/// Empties the package's trash on a pool thread, on the real disk, and returns at once. One thread empties
/// one trash after another; a trash asked for again while it is emptied is emptied once more. The
/// shutdown stops it before its next entry, and leaves the rest to the next start's clean-up.
void EmptyTrashInBackground(const std::string& packageFolder);

} // namespace Mirvfs
