#pragma once

#include <functional>
#include <string>

namespace Quarlow {

/// One run of the game at a time on a data folder: the run holds `gamedata/client.lock` in it, locked, from
/// before its logs open until its process ends, and the system lets go of the lock when the process dies,
/// however it dies. The file holds the holder's process id, for the message of a second run.
class DataFolderLock {
public:
    /// Takes the lock once in the process; later calls do nothing. `gamedata` must stand. Whatever stands in
    /// the file's place and is no plain file of one name is moved into the trash first, and `replaced` told,
    /// as for the client's other files. Raises `IoError` with `"<data>" is in use by another run of the
    /// game`, and the holder's process id where the file tells it, when another process holds it; nothing is
    /// written then.
    static void Take(const std::function<void(const std::string& path, const std::string& what)>& replaced);
};

} // namespace Quarlow
