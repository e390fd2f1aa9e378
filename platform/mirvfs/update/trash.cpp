#include "mirvfs/update/trash.h"

#include "base/async/cancellation.h"
#include "base/async/shutdown.h"
#include "base/async/task.h"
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

/// An absent trash, or a link or file in its place, holds nothing of ours.
bool HoldsEntries(const std::string& trash) {
    return KindOf(trash) == fs::file_type::directory && !fs::is_empty(trash);
}

void Sweep(const std::string& package) {
    const Trash trash(package);
    try {
        const std::unique_ptr<Disk> disk = Disk::Within(package);
        while (HoldsEntries(trash.Path())) {
            EmptyTrash(*disk, trash.Path(), Base::ShutdownToken());
        }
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

void Trash::MoveIn(Disk& disk, const std::string& path) const {
    if (KindOf(path) == fs::file_type::not_found) {
        return;
    }
    // Whatever else stands in its place would take the entry somewhere else, or leave it in view.
    MakeOwnFolders(disk, {path_});
    // The names stay few: each clean-up moves in a handful, and the trash is emptied after it.
    for (std::size_t number = 0;; ++number) {
        if (const std::string target = JoinPath(path_, std::to_string(number));
            KindOf(target) == fs::file_type::not_found) {
            disk.Rename(path, target);
            return;
        }
    }
}

void EmptyTrash(Disk& disk, const std::string& trash, const std::stop_token& stop) {
    if (KindOf(trash) != fs::file_type::directory) {
        return;
    }
    for (const std::string& name : ListFolder(trash)) {
        RemoveUntilStopped(disk, JoinPath(trash, name), stop);
    }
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
