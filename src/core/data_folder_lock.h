#pragma once

#include <functional>
#include <string>

namespace Quarlow {

/// One run of the game at a time on a data folder: the run holds an exclusive `flock` on the data folder
/// itself, through a descriptor of the folder, from before it heals, moves or writes anything there until its
/// process ends, and the system lets go of the lock when the process dies, however it dies. Nothing inside
/// the folder can replace, rename or remove what is locked, and every other name of the folder (a link, a
/// bind mount, a hard-linked copy of its files) reaches the same lock.
///
/// The holder then writes its process id into `gamedata/client.lock`, which is only a note for people and
/// scripts: a second run names the process that the note or the system's list of locks gives only once the
/// system shows that this process holds the lock through one of its descriptors, so that it never names one
/// that ended, nor one that a stand-in for the note names.
class DataFolderLock {
public:
    /// Takes the lock once in the process, then writes the note; later calls do nothing. Whatever stands in
    /// the note's place, or in that of `gamedata`, and is not what it should be is made anew as the client's
    /// other files and folders are, and `replaced` told. Raises `IoError` with `"<data>" is in use by another
    /// run of the game`, and `(process N)` where the holder can be seen, when another process holds the
    /// lock; nothing is written then.
    static void Take(const std::function<void(const std::string& path, const std::string& what)>& replaced);
};

} // namespace Quarlow
