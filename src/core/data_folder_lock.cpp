#include "core/data_folder_lock.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "base/immortal.h"
#include "core/config.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/stored_settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

namespace Quarlow {
namespace {

constexpr std::string_view kNoteName = "client.lock";

/// Held for the rest of the process: closing it would let go of the lock.
struct HeldLock {
    std::mutex mutex;
    std::optional<Base::Descriptor> folder;
};

std::optional<pid_t> ParseProcessId(std::string_view text) {
    while (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    if (text.empty() || text.size() > 9 ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const pid_t id = std::stoi(std::string(text));
    return id > 0 ? std::optional(id) : std::nullopt;
}

/// The process id that the note tells, whoever wrote it.
std::optional<pid_t> NotedProcess() {
    try {
        const std::optional<std::string> note =
            Base::ReadFileIfPresent(Engine::Application::PersistentDataPath(),
                                    Config::ExternalName(kNoteName), {.refusedAsAbsent = true, .limit = 64});
        return note ? ParseProcessId(*note) : std::nullopt;
    } catch (const Base::IoError&) {
        return std::nullopt; // A note that cannot be read names nobody.
    }
}

/// The processes that took an exclusive `flock` on a file of the folder's inode, as the system's list of
/// locks tells them: the taker, who may have ended since and left the lock to a descriptor it handed on.
std::vector<pid_t> LockTakers(const struct stat& folder) {
    std::vector<pid_t> takers;
    std::ifstream locks("/proc/locks");
    const std::string inode = Base::Format(":{0}", folder.st_ino);
    for (std::string line; std::getline(locks, line);) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF"
        std::istringstream words(line);
        std::string number, kind, mode, access, id, file;
        words >> number >> kind >> mode >> access >> id >> file;
        if (kind == "FLOCK" && access == "WRITE" && file.ends_with(inode)) {
            if (const std::optional<pid_t> taker = ParseProcessId(id)) {
                takers.push_back(*taker);
            }
        }
    }
    return takers;
}

/// Whether the process `id` holds an exclusive `flock` on the folder through one of its own descriptors, as
/// its descriptors' details show: only the holder, alive, passes.
bool HoldsLock(pid_t id, const struct stat& folder) {
    namespace fs = std::filesystem;
    const std::string descriptors = Base::Format("/proc/{0}/fd", id);
    std::error_code error;
    for (fs::directory_iterator entry(descriptors, error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat open {};
        if (stat(entry->path().c_str(), &open) != 0 || open.st_dev != folder.st_dev ||
            open.st_ino != folder.st_ino) {
            continue;
        }
        // Each lock that this open file holds is a line: "lock:\t1: FLOCK  ADVISORY  WRITE ...".
        std::ifstream details(Base::Format("/proc/{0}/fdinfo/{1}", id, entry->path().filename().native()));
        for (std::string line; std::getline(details, line);) {
            if (line.starts_with("lock:") && line.find(" FLOCK ") != std::string::npos &&
                line.find(" WRITE ") != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

/// The process that holds the lock on the folder, where the system shows one.
std::optional<pid_t> FindHolder(const Base::Descriptor& folder) {
    struct stat place {};
    if (fstat(folder.Number(), &place) != 0) {
        return std::nullopt;
    }
    std::vector<pid_t> candidates;
    if (const std::optional<pid_t> noted = NotedProcess()) {
        candidates.push_back(*noted);
    }
    std::ranges::copy(LockTakers(place), std::back_inserter(candidates));
    for (const pid_t candidate : candidates) {
        if (candidate != getpid() && HoldsLock(candidate, place)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

void DataFolderLock::Take(
    const std::function<void(const std::string& path, const std::string& what)>& replaced) {
    HeldLock& held = Base::Immortal<HeldLock>();
    const std::scoped_lock lock(held.mutex);
    if (held.folder) {
        return;
    }
    const std::string& data = Engine::Application::PersistentDataPath();
    Base::Descriptor folder(open(data.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC));
    if (!folder) {
        Base::ThrowFileError("lock", data);
    }
    if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            Base::ThrowFileError("lock", data);
        }
        const std::optional<pid_t> holder = FindHolder(folder);
        throw Base::IoError(Base::Format("{0:q} is in use by another run of the game{1}", data,
                                         holder ? Base::Format(" (process {0})", *holder) : ""));
    }
    held.folder = std::move(folder);
    // The engine read them as it started, before the folder was this run's: a run that ended since may have
    // saved them last.
    Engine::StoredSettings::Reopen();
    // What writes at the top of the folder left, cut by a crash or a kill: the first thing that the holder
    // removes there.
    Base::RemoveLeftTemporaries(data);
    const std::string note = Config::ExternalName(kNoteName);
    Config::MakeOwnFile(note, replaced);
    Base::WriteFileAtomically(data, note, Base::Format("{0}\n", getpid()));
}

} // namespace Quarlow
