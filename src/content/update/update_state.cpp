#include "content/update/update_state.h"

#include "base/errors.h"
#include "base/json.h"
#include "content/fs/const_value.h"
#include "content/update/download/download_service.h"
#include "content/update/meta_fetch.h"
#include "core/config.h"
#include "core/log/log.h"
#include "engine/scene/system/application.h"

#include <algorithm>
#include <filesystem>

namespace Quarlow::FileSystem::Update {
namespace {

using Overlay::VersionMeta;

constexpr std::string_view kTag = "UpdateState";

/// The package's folder, like the folder above it, is the client's own: whatever stands in the place of one
/// and is no plain folder gives way to a new one, and the update starts there as on a first start. Null when
/// the folder cannot be made.
mirvfs_handle CreateAndOpenFolder(const std::string& path) {
    try {
        const std::filesystem::path way =
            std::filesystem::path(path).lexically_relative(Engine::Application::PersistentDataPath());
        Config::MakeOwnFolders(way.native(), Log::WarnMadeAnew(kTag));
    } catch (const Error& error) {
        Log::LogErrorFormat(kTag, "Cannot create {0:q}: {1}", path, error.Message());
        return 0;
    }
    return mirvfs_nativefilesystem_create(path.c_str());
}

bool HasNoMirror(const DownloadPatchInfo& patch) {
    return patch.needDownload && patch.urls.empty();
}

} // namespace

bool NeedsDownload(const PatchList& patches) {
    return patches && std::ranges::any_of(patches->list, &DownloadPatchInfo::needDownload);
}

UpdateState::UpdateState(std::string resName, const std::string& internalPath,
                         const std::string& externalPath)
    : resName_(std::move(resName)), internalFS_(mirvfs_assetmanager2filesystem_create(internalPath.c_str())),
      externalFS_(CreateAndOpenFolder(externalPath)),
      handle_(mirvfs_updatestate_create(resName_.c_str(), internalFS_.Get(), externalFS_.Get())) {}

Task<bool> UpdateState::CheckResAsync() {
    return work_.Run([this] {
        if (!handle_) {
            return false;
        }
        const bool passed = mirvfs_updatestate_checkRes(handle_.Get()) != 0;
        ReadLocalRecord();
        Log::LogInfoFormat(kTag, "CheckResAsync {0}, {1}", resName_, passed);
        return passed;
    });
}

bool UpdateState::ReadLocalRecord() {
    const auto text = Mirvfs::TakeText(mirvfs_updatestate_getVersionMeta, handle_.Get());
    if (!text) {
        return false;
    }
    std::shared_ptr<VersionMeta> record = VersionMeta::LoadFromJson(ParseJson(*text));
    const std::scoped_lock lock(mutex_);
    versionMeta_ = std::move(record);
    return true;
}

std::string UpdateState::GetCurrentVersionString() const {
    const std::scoped_lock lock(mutex_);
    return versionMeta_ ? versionMeta_->GetVersionString() : "0.0.0";
}

void UpdateState::SetVersionUrl(const std::vector<std::string>& servers) {
    if (!handle_) {
        return;
    }
    for (const std::string& server : servers) {
        if (const std::scoped_lock lock(mutex_); versionMeta_) {
            versionMeta_->AddVersionUrl(server);
        }
        mirvfs_updatestate_addVersionUrl(handle_.Get(), server.c_str());
    }
}

bool UpdateState::WriteInitalVersionMeta() {
    return handle_ && mirvfs_updatestate_writeInitalVersionMeta(handle_.Get()) != 0;
}

Task<bool> UpdateState::DownloadVersionMetaAndPathMetaAsync() {
    const std::scoped_lock lock(mutex_);
    updateMetaList_ = {};
    return work_.Run([this, fetch = MetaFetch(kTag, "Download {0} {1:q}"),
                      servers = versionMeta_ ? versionMeta_->GetVersionServer() : MetaFetch::Servers()] {
        return servers.empty() || FetchHops(fetch, servers);
    });
}

bool UpdateState::FetchHops(const MetaFetch& fetch, std::vector<std::string> servers) {
    UpdateMetaList hops;
    const auto fetchPatchList = [&](const std::shared_ptr<VersionMeta>& record) {
        hops.list.push_back({record, fetch.FromFirst(record->GetVersionServer(), ConstValue::kPatchMeta,
                                                     Download::DownloadService::DownloadPatchMeta)});
        return hops.list.back().patch != nullptr;
    };
    if (!fetch.FollowRelocations(std::move(servers), fetchPatchList)) {
        return false;
    }
    const std::scoped_lock lock(mutex_);
    updateMetaList_ = std::move(hops);
    return true;
}

std::shared_ptr<VersionMeta> UpdateState::GetServerVersionMeta() const {
    const std::scoped_lock lock(mutex_);
    return updateMetaList_.list.empty() ? nullptr : updateMetaList_.list.back().GetVersion();
}

bool UpdateState::CheckNewVersion() {
    if (!handle_) {
        return true;
    }
    std::unique_lock lock(mutex_);
    const std::string hops = updateMetaList_.ToJson();
    lock.unlock();
    const std::int32_t result = mirvfs_updatestate_checkNewVersion(handle_.Get(), hops.c_str(), 0);
    lock.lock();
    hasNewVersion_ = result > 0;
    return result >= 0;
}

bool UpdateState::HasNewVersion() const {
    const std::scoped_lock lock(mutex_);
    return hasNewVersion_;
}

Task<PatchList> UpdateState::CheckCachedResAsync() {
    const std::scoped_lock lock(mutex_);
    downloadPatchInfoList_ = nullptr;
    return work_.Run([this] {
        const PatchList patches = ReadPatchList();
        const std::scoped_lock storing(mutex_);
        return downloadPatchInfoList_ = patches;
    });
}

PatchList UpdateState::ReadPatchList() const {
    const auto text =
        handle_ ? Mirvfs::TakeText(mirvfs_updatestate_checkCachedRes, handle_.Get()) : std::nullopt;
    PatchList patches = text ? DownloadPatchInfoList::LoadFromJson(ParseJson(*text)) : nullptr;
    if (patches && std::ranges::any_of(patches->list, HasNoMirror)) {
        Log::LogErrorFormat(kTag, "A patch of {0} has no download server", resName_);
        return nullptr;
    }
    return patches;
}

PatchList UpdateState::GetDownloadPatchList() const {
    const std::scoped_lock lock(mutex_);
    return downloadPatchInfoList_;
}

Task<bool> UpdateState::MergeAsync() {
    return work_.Run([this] {
        if (!handle_ || mirvfs_updatestate_merge(handle_.Get()) == 0) {
            return false;
        }
        if (ReadLocalRecord()) {
            const std::scoped_lock lock(mutex_);
            hasNewVersion_ = false;
        }
        return true;
    });
}

void UpdateState::GetMergeProgress(int& files, int& total) const {
    files = 0;
    total = 0;
    if (handle_) {
        mirvfs_updatestate_getMergeProgress(handle_.Get(), &files, &total);
    }
}

bool UpdateState::Clean() {
    return handle_ && mirvfs_updatestate_clean(handle_.Get()) != 0;
}

void UpdateState::Release() {
    if (handle_) {
        mirvfs_updatestate_cancel(handle_.Get());
    }
    work_.Join();
    handle_ = {};
    internalFS_ = {};
    externalFS_ = {};
}

} // namespace Quarlow::FileSystem::Update
