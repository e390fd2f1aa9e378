#include "mirvfs/update/trash.h"

#include "base/async/cancellation.h"
#include "base/async/shutdown.h"
#include "base/async/task.h"
#include "base/files.h"
#include "base/format.h"
#include "base/immortal.h"
#include "mirvfs/log.h"
#include "mirvfs/paths.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace Mirvfs {
namespace {

namespace fs = std::filesystem;

fs::file_type KindOf(const std::string& path) {
    return fs::symlink_status(path).type();
}

/// The packages whose trash waits to be emptied, and whether a pool thread works through them.
struct Sweeps {
    std::mutex mutex;
    std::set<std::string> waiting;
    bool running = false;
};

/// The entries that a sweep of this process has left, each told once.
struct LeftEntries {
    std::mutex mutex;
    std::set<std::string> told;
};

void TellLeft(const std::string& path, const std::string& cause) {
    LeftEntries& left = Base::Immortal<LeftEntries>();
    const std::scoped_lock lock(left.mutex);
    if (left.told.insert(path).second) {
        Log(MIRVFS_LOG_WARNING, Base::Format("Leaving {0:q} in the trash: {1}", path, cause));
    }
}

/// What a clean-up moves in meanwhile asks for another sweep, so one pass empties what was asked for.
void Sweep(const std::string& package) {
    const Trash trash(package);
    try {
        const std::unique_ptr<Disk> disk = Disk::Within(package);
        EmptyTrash(*disk, trash.Path(), Base::ShutdownToken());
    } catch (const Base::OperationCancelled&) {
        Log(MIRVFS_LOG_INFO, Base::Format("Leaving the rest of {0:q} to the next start", trash.Path()));
    } catch (const std::exception& error) {
        Log(MIRVFS_LOG_WARNING, Base::Format("Cannot empty {0:q}: {1}", trash.Path(), error));
    }
}

/// Takes the packages one by one, until none waits.
void SweepAll() {
    Sweeps& sweeps = Base::Immortal<Sweeps>();
    for (;;) {
        std::string package;
        {
            const std::scoped_lock lock(sweeps.mutex);
            if (sweeps.waiting.empty() || Base::ShutdownToken().stop_requested()) {
                sweeps.running = false;
                return;
            }
            package = sweeps.waiting.extract(sweeps.waiting.begin()).value();
        }
        Sweep(package);
    }
}

} // namespace

Trash::Trash(const std::string& packageFolder) : path_(JoinPath(packageFolder, "trash")) {}

std::string Trash::FreeName() const {
    for (;;) {
        if (std::string name = JoinPath(path_, Base::RandomName());
            KindOf(name) == fs::file_type::not_found) {
            return name;
        }
    }
}

void Trash::MoveIn(Disk& disk, const std::string& path) const {
    if (KindOf(path) == fs::file_type::not_found) {
        return;
    }
    // Whatever else stands in its place would take the entry somewhere else, or leave it in view.
    MakeOwnFolders(disk, {path_});
    disk.Rename(path, FreeName());
}

void Trash::MoveContentsIn(Disk& disk, const std::string& folder) const {
    if (KindOf(folder) != fs::file_type::directory || fs::is_empty(folder)) {
        return;
    }
    MakeOwnFolders(disk, {path_});
    // The empty folder that takes its place is made first, so that a full disk leaves it as it was.
    const std::string replacement = FreeName();
    disk.MakeFolder(replacement);
    disk.Rename(folder, FreeName());
    disk.Rename(replacement, folder);
}

void EmptyTrash(Disk& disk, const std::string& trash, const std::stop_token& stop) {
    disk.Empty(trash, stop, TellLeft);
}

void EmptyTrashInBackground(const std::string& packageFolder) {
    Sweeps& sweeps = Base::Immortal<Sweeps>();
    const std::scoped_lock lock(sweeps.mutex);
    sweeps.waiting.insert(packageFolder);
    if (!std::exchange(sweeps.running, true)) {
        // Cancelled at once once the shutdown has begun, which leaves the trash to the next start.
        Base::RunOnPool(SweepAll);
    }
}

} // namespace Mirvfs
