#include "mirvfs/update/update_state.h"

#include "base/async/cancellation.h"
#include "base/format.h"
#include "mirvfs/log.h"
#include "mirvfs/paths.h"
#include "mirvfs/update/trash.h"

namespace Mirvfs {
namespace {

using Base::Format;
using Base::Json;

bool IsWhole(File* file, const PatchOffer& offer, const std::stop_token& stop) {
    return file && file->Size() == offer.checksums.size && Checksums::Of(*file, stop) == offer.checksums;
}

/// Whether the package's folder is there for its own folders. The client makes it; without it the check
/// finds nothing stored.
bool CanHoldFolders(const std::string& packageFolder) {
    try {
        return Folder(packageFolder).Exists();
    } catch (const Base::IoError&) {
        return false;
    }
}

} // namespace

UpdateState::UpdateState(std::string name, std::optional<Folder> shipped,
                         const std::optional<Folder>& persistent, Disk* disk)
    : name_(std::move(name)), shipped_(std::move(shipped)),
      systemDisk_(disk ? nullptr : Disk::Within(persistent ? persistent->Path() : std::string())),
      disk_(disk ? *disk : *systemDisk_) {
    if (!IsPlainName(name_)) {
        throw Base::ArgumentError(Format("Refused the package name {0:q}.", name_));
    }
    if (persistent) {
        persistent_.emplace(disk_, persistent->Path());
    }
}

bool UpdateState::CheckRes() {
    const std::scoped_lock lock(mutex_);
    installed_.reset();
    if (persistent_) {
        const PersistentLayers& layers = *persistent_;
        // A folder that cannot be read says nothing of the updates in it, which stay for a start that can.
        CheckFoldersUsable({layers.ResLayer().package, layers.ResLayer().temp, CacheFolder(),
                            Trash(layers.ResLayer().package).Path(), layers.ResLayer().layer,
                            layers.BaseLayer().layer});
        if (CanHoldFolders(persistent_->ResLayer().package)) {
            try {
                MakeOwnFolders(disk_, OwnFolders());
            } catch (const Base::IoError& error) {
                // As in `Repair`: a full disk keeps nobody from playing what is stored.
                Log(MIRVFS_LOG_WARNING, Format("Cannot make the folders of {0:q}: {1}", name_, error));
            }
        }
        const std::optional<VersionRecord> shipped = ShippedRecord();
        persistent_->Repair(shipped ? shipped->Version() : 0, cancel_.get_token());
    }
    return InstalledRecord().has_value();
}

std::string UpdateState::GetVersionMeta() {
    const std::scoped_lock lock(mutex_);
    return LocalRecord().ToText();
}

void UpdateState::AddVersionUrl(const std::string& url) {
    const std::scoped_lock lock(mutex_);
    addedUrls_.Add(url);
}

void UpdateState::WriteInitialVersionMeta() {
    const std::scoped_lock lock(mutex_);
    if (InstalledRecord()) {
        return;
    }
    const std::string record = LocalRecord().ToText();
    LayerUpdate update(disk_, Persistent().BaseLayer(), cancel_.get_token());
    update.Write(std::string(kVersionFile), record);
    update.Commit();
}

bool UpdateState::CheckNewVersion(std::string_view hops) {
    const std::scoped_lock lock(mutex_);
    plan_.reset();
    plan_ = UpdatePlan::Make(LocalRecord().Version(), Base::ParseJson(hops));
    return plan_.has_value();
}

std::string UpdateState::CheckCachedRes() {
    const std::scoped_lock lock(mutex_);
    Json list = Json::array();
    if (plan_) {
        MakeOwnFolders(disk_, {CacheFolder()});
        for (const PatchOffer& offer : plan_->patches) {
            const bool needDownload = !IsCached(offer);
            list.push_back({{"urls", *offer.mirrors},
                            {"fullpath", CacheFolder()},
                            {"filename", offer.name},
                            {"size", offer.checksums.size},
                            {"crc32", offer.checksums.crc32},
                            {"adler32", offer.checksums.adler32},
                            {"needDownload", needDownload}});
        }
    }
    return Base::DumpJson(list);
}

void UpdateState::Merge() {
    const std::scoped_lock lock(mutex_);
    if (!plan_) {
        return;
    }
    const std::uint32_t version = LocalRecord().Version();
    installed_.reset();
    if (version == plan_->target.Version()) {
        Persistent().Finish(cancel_.get_token()); // An earlier attempt failed after its commit.
    } else if (version == plan_->patches.front().from) {
        progress_ = MergeProgress();
        std::vector<Patch> patches = OpenVerifiedPatches();
        LayerUpdate update(disk_, Persistent().ResLayer(), cancel_.get_token());
        StagePatches(patches, update, progress_, cancel_.get_token());
        update.Write(std::string(kVersionFile), plan_->target.ToText());
        update.Commit();
    } else {
        throw Base::InvalidOperation(Format("{0:q} has changed since its update was planned.", name_));
    }
    Log(MIRVFS_LOG_INFO, Format("Updated {0:q} to version {1}.", name_, plan_->target.Version()));
    plan_.reset();
    addedUrls_.Clear();
}

void UpdateState::Clean() {
    const std::scoped_lock lock(mutex_);
    if (persistent_) {
        Base::ThrowIfCancelled(cancel_.get_token());
        const std::string& package = persistent_->ResLayer().package;
        const Trash trash(package);
        trash.MoveIn(disk_, CacheFolder());
        persistent_->Clean(trash, cancel_.get_token());
        // Another disk is the caller's, who empties the trash on it when it likes.
        if (systemDisk_) {
            EmptyTrashInBackground(package);
        }
    }
}

const PersistentLayers& UpdateState::Persistent() const {
    if (!persistent_) {
        throw Base::IoError(Format("{0:q} has no persistent folder.", name_));
    }
    return *persistent_;
}

std::vector<std::string> UpdateState::OwnFolders() const {
    return {Persistent().ResLayer().temp, CacheFolder(), Trash(Persistent().ResLayer().package).Path()};
}

std::string UpdateState::CacheFolder() const {
    return JoinPath(Persistent().ResLayer().package, "cache");
}

std::optional<VersionRecord> UpdateState::ShippedRecord() const {
    return VersionRecord::Read(shipped_ ? shipped_->Open(std::string(kVersionFile)) : nullptr);
}

const std::optional<VersionRecord>& UpdateState::InstalledRecord() {
    if (!installed_ && persistent_) {
        installed_ = persistent_->Record();
    }
    if (!installed_) {
        installed_ = ShippedRecord();
    }
    return installed_;
}

VersionRecord UpdateState::LocalRecord() {
    VersionRecord record = InstalledRecord().value_or(VersionRecord::OfAbsentPackage(name_));
    for (const std::string& url : addedUrls_) {
        record.AddVersionServer(url);
    }
    return record;
}

bool UpdateState::IsCached(const PatchOffer& offer) const {
    const std::string path = JoinPath(CacheFolder(), offer.name);
    const std::shared_ptr<File> file = File::OpenIn(CacheFolder(), offer.name);
    if (IsWhole(file.get(), offer, cancel_.get_token())) {
        return true;
    }
    // A shorter one is resumed. The downloader would take any other for complete.
    if (file && file->Size() >= offer.checksums.size) {
        Log(MIRVFS_LOG_WARNING, Format("Deleting the damaged patch {0:q}.", path));
        disk_.Remove(path);
    }
    return false;
}

std::vector<Patch> UpdateState::OpenVerifiedPatches() const {
    std::vector<Patch> patches;
    for (const PatchOffer& offer : plan_->patches) {
        const std::shared_ptr<File> file = File::OpenIn(CacheFolder(), offer.name);
        if (!IsWhole(file.get(), offer, cancel_.get_token())) {
            throw Base::IoError(Format("The patch {0:q} is missing or damaged.", offer.name));
        }
        patches.emplace_back(file, offer.name);
    }
    return patches;
}

} // namespace Mirvfs
