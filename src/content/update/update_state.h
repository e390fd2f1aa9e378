#pragma once

#include "base/async/pool_tasks.h"
#include "content/fs/meta/download_patch_info.h"
#include "content/fs/meta/update_meta.h"
#include "core/vocabulary.h"
#include "mirvfs/owned.h"

#include <mutex>

namespace Quarlow::FileSystem::Update {

class MetaFetch;

using PatchList = std::shared_ptr<const DownloadPatchInfoList>;

/// Whether any file of the list is still to be fetched. False without a list.
bool NeedsDownload(const PatchList& patches);

/// One package during an update. Its calls belong to the main thread, and each long one runs on the pool.
/// Start one only after the one before has completed; the queries may come at any time.
class UpdateState {
public:
    /// Creates the external folder. Where that or anything else fails, the operations fail later.
    UpdateState(std::string resName, const std::string& internalPath, const std::string& externalPath);
    ~UpdateState() { Release(); }

    const std::string& ResName() const { return resName_; }

    /// Whether the package is installed and intact. Reads the local record in either case. Raises `IoError`
    /// when the check could not be made, such as when one of the package's folders cannot be used.
    Task<bool> CheckResAsync();
    /// "0.0.0" without a local record.
    std::string GetCurrentVersionString() const;
    /// Adds to the local record's version servers.
    void SetVersionUrl(const std::vector<std::string>& servers);
    /// Installs the package, empty.
    bool WriteInitalVersionMeta();

    /// Fetches the version record and the patch list of every hop. Succeeds with none when there is no local
    /// record, or that names no server.
    Task<bool> DownloadVersionMetaAndPathMetaAsync();
    /// The last hop's record, or null.
    std::shared_ptr<Overlay::VersionMeta> GetServerVersionMeta() const;
    /// Plans the update from those hops. False when that fails; `HasNewVersion` tells the outcome.
    bool CheckNewVersion();
    bool HasNewVersion() const;

    /// Lists the plan's patch files, and verifies those that were downloaded. Null when that fails.
    Task<PatchList> CheckCachedResAsync();
    /// What the last such check gave; null while one runs.
    PatchList GetDownloadPatchList() const;

    Task<bool> MergeAsync();
    void GetMergeProgress(int& files, int& total) const;

    /// Deletes the downloads.
    bool Clean();
    /// Cancels a running check or merge, and waits for it. A metadata fetch is waited for too, so release the
    /// download service first.
    void Release();

private:
    /// On a pool thread. False when the library gives no record.
    bool ReadLocalRecord();
    bool FetchHops(const MetaFetch& fetch, std::vector<std::string> servers);
    PatchList ReadPatchList() const;

    const std::string resName_;
    /// These change only while `work_` is idle.
    Mirvfs::FileSystemHandle internalFS_;
    Mirvfs::FileSystemHandle externalFS_;
    Mirvfs::UpdateStateHandle handle_;
    PoolTasks work_;

    mutable std::mutex mutex_; ///< Guards the rest. Never held across a native call or a fetch.
    std::shared_ptr<Overlay::VersionMeta> versionMeta_;
    UpdateMetaList updateMetaList_;
    PatchList downloadPatchInfoList_;
    bool hasNewVersion_ = false;
};

} // namespace Quarlow::FileSystem::Update
