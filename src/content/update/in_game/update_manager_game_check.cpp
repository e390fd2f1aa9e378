// The members of `UpdateManagerGame` that watch the servers' versions.

#include "content/fs/const_value.h"
#include "content/fs/mirv_fs.h"
#include "content/update/in_game/update_manager_game.h"
#include "content/update/meta_fetch.h"
#include "content/update/update_manager.h"
#include "engine/scene/time.h"

namespace Quarlow::FileSystem::Update {
namespace {

using VersionRecord = MetaFetch::VersionRecord;
using Versions = OrderedMap<std::string, std::uint32_t>; ///< By package.

// Shared by checks that a script starts and those that the period starts, so either kind restarts
// the interval.
struct VersionWatch {
    int period = 0;       ///< Seconds.
    double lastStart = 0; ///< Unscaled time.
    Task<bool> lastCheck;
    Versions serverVersions; ///< From the last check that succeeded.
};

VersionWatch& Watch() {
    return Immortal<VersionWatch>();
}

Task<VersionRecord> DownloadVersionMetaAsync(MetaFetch::Servers servers) {
    // The job owns its list of servers, as it runs on the pool after the caller has gone on.
    return UpdateManager::Work().Run([servers = std::move(servers)] {
        return MetaFetch("UpdateManagerGame", "DownloadVersionMetaAsync {0} {1:q}")
            .FollowRelocations(servers);
    });
}

// Fetches the record of "main" first, because it names the other packages and their servers, and
// then fetches those side by side. A failure on the way returns before the stored versions are
// touched, so the last good ones stay in use.
Task<bool> CheckServers(MetaFetch::Servers servers) {
    const Task<VersionRecord> fetchingMain = DownloadVersionMetaAsync(std::move(servers));
    // The fetch ends on the pool, so however fast the servers are, the script that starts a check finds it in
    // progress.
    const VersionRecord main = co_await fetchingMain;
    if (!main) {
        co_return false;
    }
    PackageTasks<VersionRecord> fetches;
    // Already complete, but added so that "main" goes through the same loop as the rest. Being
    // first, it is not replaced by the `TryAdd` below.
    fetches.Add(ConstValue::kResName_Main, fetchingMain);
    if (main->GetSubResource()) {
        for (const auto& [package, info] : *main->GetSubResource()) {
            fetches.TryAdd(package, DownloadVersionMetaAsync(info.versionServer));
        }
    }
    const Task<> fetchingAll = WhenAll(fetches.Values());
    co_await fetchingAll;
    if (!AllSucceeded(fetches)) {
        co_return false;
    }
    // Nothing is awaited from here on, so the coroutine does not suspend with the table half
    // filled.
    Watch().serverVersions.Clear();
    for (const auto& [package, fetch] : fetches) {
        Watch().serverVersions.Add(package, fetch.Result()->Version());
    }
    co_return true;
}

} // namespace

bool UpdateManagerGame::CheckLocalRes() {
    const VersionRecord mounted = MirvFS::GetVersionMeta(ConstValue::kResName_Main);
    if (!mounted || GetCheckLocalResStatus() == CheckLocalResStatus::InProgress) {
        return false;
    }
    // Set when a check starts, whatever its outcome, so a failed check waits as long for its
    // successor as a good one.
    Watch().lastStart = Time::UnscaledNow();
    Watch().lastCheck = CheckServers(mounted->GetVersionServer());
    return true;
}

CheckLocalResStatus UpdateManagerGame::GetCheckLocalResStatus() {
    const Task<bool>& check = Watch().lastCheck;
    if (!check) {
        return CheckLocalResStatus::None;
    }
    if (!check.IsCompleted()) {
        return CheckLocalResStatus::InProgress;
    }
    return ResultOrFailure(check) ? CheckLocalResStatus::Success : CheckLocalResStatus::Fail;
}

bool UpdateManagerGame::LocalResHasNewVersion() {
    // Mounted version 5 against 7 on the server gives true, 7 against 7 does not, and a package
    // that is not mounted is passed over. The table is empty until a check succeeds, which gives
    // false.
    for (const auto& [package, serverVersion] : Watch().serverVersions) {
        if (const VersionRecord mounted = MirvFS::GetVersionMeta(package);
            mounted && mounted->Version() < serverVersion) {
            return true;
        }
    }
    return false;
}

void UpdateManagerGame::SetCheckLocalResPeriod(int seconds) {
    Watch().period = seconds;
}

void UpdateManagerGame::Update_CheckLocalRes() {
    const VersionWatch& watch = Watch();
    // With a period of 60 and a start at 100, the next check is due once the time passes 160. The
    // first is due at once. While "main" is not mounted, `CheckLocalRes` records no start, so the
    // next frame tries again.
    if (watch.period > 0 && (!watch.lastCheck || Time::UnscaledNow() - watch.lastStart > watch.period)) {
        CheckLocalRes();
    }
}

} // namespace Quarlow::FileSystem::Update
