#pragma once

#include "base/ordered_set.h"
#include "mirvfs/update/patch_merge.h"
#include "mirvfs/update/persistent_layers.h"
#include "mirvfs/update/update_plan.h"

#include <mutex>

namespace Mirvfs {

/// The update of one package; mirvfs.h describes the operations. They raise on failure and run one at a time,
/// except for `Progress` and `Cancel`, which never wait.
class UpdateState {
public:
    /// Either folder may be absent, but without the persistent one nothing can be stored. Without a disk,
    /// the real one, confined to the persistent folder.
    UpdateState(std::string name, std::optional<Folder> shipped, const std::optional<Folder>& persistent,
                Disk* disk = nullptr);

    bool CheckRes();
    std::string GetVersionMeta();
    void AddVersionUrl(const std::string& url);
    void WriteInitialVersionMeta();
    bool CheckNewVersion(std::string_view hops);
    std::string CheckCachedRes();
    void Merge();
    MergeProgress Progress() const { return progress_; }
    void Clean();
    void Cancel() { cancel_.request_stop(); }

private:
    const PersistentLayers& Persistent() const;
    /// The folders of the package that only the library writes, made anew at each check.
    std::vector<std::string> OwnFolders() const;
    std::string CacheFolder() const;
    std::optional<VersionRecord> ShippedRecord() const;
    /// What the layers hold; absent for a package that is not installed.
    const std::optional<VersionRecord>& InstalledRecord();
    /// That or version 0, with the added servers.
    VersionRecord LocalRecord();
    /// Deletes a file that can never become the patch.
    bool IsCached(const PatchOffer& offer) const;
    std::vector<Patch> OpenVerifiedPatches() const;

    const std::string name_;
    const std::optional<Folder> shipped_;
    const std::unique_ptr<Disk> systemDisk_; ///< Null when another disk was given.
    Disk& disk_;
    std::optional<PersistentLayers> persistent_;
    std::atomic<MergeProgress> progress_;
    std::stop_source cancel_;

    std::mutex mutex_;
    std::optional<VersionRecord> installed_;  ///< A cache; reset before the layers are changed.
    Base::OrderedSet<std::string> addedUrls_; ///< A server may list an address again, or answer again.
    std::optional<UpdatePlan> plan_;
};

} // namespace Mirvfs
