#pragma once

#include "content/fs/meta/app_update_meta.h"
#include "content/update/download/download_file_task.h"
#include "content/update/task_results.h"
#include "content/update/update_events.h"
#include "content/update/update_state.h"

namespace Quarlow::FileSystem::Update {

using Download::DownloadFileTasks;

/// Holds the packages that are being updated, for the start-up machine, its screen and the in-game updates.
/// docs/updates.md describes the whole. Main thread only.
/// A refused package name is an error in the app log under "UpdateManager", and gives null; a failed check
/// or download is the outcome of its task.
///
/// A package's check flag is true when it is installed or has been added to the update. Only such packages
/// are downloaded and mounted at start-up; the others keep their state, and can be installed during play.
class UpdateManager : public UpdateEvents {
public:
    using States = OrderedMap<std::string, std::shared_ptr<UpdateState>>;

    /// Created by the first call.
    static std::shared_ptr<UpdateState> CreateMainUpdateState();
    /// Null before that, and once "main" has been cleaned.
    static std::shared_ptr<UpdateState> GetMainUpdateState();
    static bool GetMainUpdateStateCheck();
    static void SetMainUpdateStateCheck(bool passed);
    /// What the server's record of "main" says about other packages. Empty when offline.
    static Overlay::VersionMeta::SubResources ServerSubResources();

    /// The packages other than "main". A flag outlasts its package's state.
    static const States& SubUpdateStates();
    static const OrderedMap<std::string, bool>& UpdateStateChecks();
    /// Created by the first call. Null, with an error logged, for a name that cannot be another package's
    /// folder.
    static std::shared_ptr<UpdateState> CreateUpdateState(const std::string& resName);
    static void CreateSubResUpdateStates();
    /// Tells the packages that are not installed where their version servers are.
    static void SetSubResVersionUrls();
    /// False for an unknown package.
    static bool GetUpdateStateCheck(const std::string& resName);
    static void SetUpdateStateCheck(const std::string& resName, bool passed);
    /// Installs a known package, empty, unless its flag is set already, and sets it.
    static void AddSubResToCheck(const std::string& resName);
    static bool NeedSelectVoice() { return false; }

    /// "main" first, then the others.
    static std::vector<std::shared_ptr<UpdateState>> StatesWithNewVersion();
    /// The flag of any package, "main" included.
    static bool IsInUpdate(const std::string& resName);

    /// The stages of a package's download; see `PackageDownloads`. The first gives an empty task for a
    /// package without a state.
    static Task<PatchList> CheckDownloadPatchesAsync(const std::string& resName);
    static Task<DownloadFileTasks> NewDownloadPatchesTasksAsync(const std::string& resName);
    static Task<DownloadFileTasks> DownloadPatchesAsync(const std::string& resName);
    static void CalcRetryNums(const std::string& resName);
    static Task<DownloadFileTasks> ClearDownloadPatchesTasksAsync(const std::string& resName);
    /// Bytes: of one package, and of all whose flag is set.
    static void GetDownloadProgress(const std::string& resName, std::int64_t& complete, std::int64_t& total);
    static void GetAllDownloadProgress(std::int64_t& complete, std::int64_t& total);

    /// Starts merging each package that has a new version and, unless it is "main", its flag set.
    static const PackageTasks<bool>& Merge();
    /// Files, of those merges together.
    static void GetMergeProgress(int& current, int& total);
    /// Deletes the downloads of "main" or of a package whose flag is set, and drops its state.
    static void Clean(const std::string& resName);

    /// Asks the version servers of the server's record of "main", and keeps the answer. Null when none has
    /// one.
    static Task<std::shared_ptr<AppUpdateMeta>> DownloadAppUpdateMetaAsync();
    /// Whether this application is older than the servers accept, or than the newest. False without an
    /// answer.
    static bool HasNewAppVersion();
    static bool HasLatestAppVersion();
    /// Has the platform update the application or, failing that, sends the player to the store.
    static void ExecuteAppUpdate();

    /// Pool work that belongs to no package. `Release` waits for it.
    static PoolTasks& Work();
    /// Cancels what is running, waits for it and releases every state. Comes after
    /// `DownloadService::Release`, which ends the fetches.
    static void Release();
};

} // namespace Quarlow::FileSystem::Update
