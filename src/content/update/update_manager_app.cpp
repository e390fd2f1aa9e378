// The members of `UpdateManager` that deal with the application itself.

#include "app/channel/platform_manager.h"
#include "base/immortal.h"
#include "base/json.h"
#include "base/parse.h"
#include "content/fs/const_value.h"
#include "content/fs/meta/meta_fields.h"
#include "content/update/download/download_service.h"
#include "content/update/meta_fetch.h"
#include "content/update/update_manager.h"
#include "core/log/log.h"
#include "engine/scene/system/application.h"

namespace Quarlow::FileSystem::Update {
namespace {

using Engine::Application;

/// These channels have no store: their players fetch the application from its address.
constexpr std::array kChannelsWithoutStore = {610001, 610002, 110001};

/// The answer of the last fetch. Any thread.
class LastRecord {
public:
    // Gives a shared pointer, so a reader's record stays alive even if a fetch replaces it
    // meanwhile.
    std::shared_ptr<AppUpdateMeta> Get() {
        const std::scoped_lock lock(mutex_);
        return record_;
    }

    void Set(std::shared_ptr<AppUpdateMeta> record) {
        const std::scoped_lock lock(mutex_);
        record_ = std::move(record);
    }

private:
    // Needed because the fetch stores its answer from a pool thread while the main thread reads
    // it.
    std::mutex mutex_;
    std::shared_ptr<AppUpdateMeta> record_;
};

std::string Media() {
    return PlatformManager::GetData("GetProperty", "media").value_or("");
}

std::string MarketJson(const AppUpdateMetaDate& entry) {
    using MetaFields::TextOrNull;
    return DumpJson({{"marketPkg", TextOrNull(entry.appUrl)}, {"packageurl", TextOrNull(entry.packageUrl)}});
}

bool PlatformHandledUpdate(const SDKCallBack& answer) {
    // An answer without "retValue" gives a null value here, which is not equal to true and so
    // counts as not handled.
    return ParseJson(answer.result).value("retValue", Json()) == true;
}

void SendPlayerToStore(const AppUpdateMetaDate& entry) {
    const std::optional<int> channel = TryParse<int>(PlatformManager::GetChannelID().value_or(""));
    // Channel 610001 is in the list, so the address is opened directly; 610003 is not, and goes to
    // the platform's store call. A channel that is missing or is no number takes the store call
    // too.
    if (channel && std::ranges::count(kChannelsWithoutStore, *channel) > 0) {
        Application::OpenUrl(entry.appUrl.value_or(""));
    } else {
        PlatformManager::Invoke("rateToShop", MarketJson(entry));
    }
}

} // namespace

Task<std::shared_ptr<AppUpdateMeta>> UpdateManager::DownloadAppUpdateMetaAsync() {
    const std::shared_ptr<UpdateState> main = GetMainUpdateState();
    const auto server = main ? main->GetServerVersionMeta() : nullptr;
    // The server list is captured by value, so the pool thread touches neither the manager nor the
    // state of "main". Without a server record the list is empty.
    return Work().Run([fetch = MetaFetch("UpdateManager", "Download {0} {1:q}"),
                       servers = server ? server->GetVersionServer() : MetaFetch::Servers()] {
        auto record = fetch.FromFirst(servers, ConstValue::kAppUpdateMeta,
                                      Download::DownloadService::DownloadAppUpdateMeta);
        // Stored before the task completes, so whoever waits for the task can call
        // `HasNewAppVersion` right after. A fetch that found nothing stores null, which replaces
        // an earlier answer and makes both version checks false.
        Immortal<LastRecord>().Set(record);
        return record;
    });
}

bool UpdateManager::HasNewAppVersion() {
    const std::string media = Media();
    const auto record = Immortal<LastRecord>().Get();
    return record && record->HasNewAppVersion(Application::Identifier(), Application::Version(), media);
}

bool UpdateManager::HasLatestAppVersion() {
    Log::LogInfoFormat("Quarlow.FileSystem.Update.UpdateManager",
                       "HasLatestAppVersion： packageName = {0}, version = {1}", Application::Identifier(),
                       Application::Version());
    const std::string media = Media();
    const auto record = Immortal<LastRecord>().Get();
    return record && record->HasLatestAppVersion(Application::Identifier(), Application::Version(), media);
}

void UpdateManager::ExecuteAppUpdate() {
    const std::string media = Media();
    const auto record = Immortal<LastRecord>().Get();
    const AppUpdateMetaDate* found =
        record ? record->GetAppUpdateMetaDate(Application::Identifier(), media) : nullptr;
    // Without a record, or an entry for this application and medium, nothing is started.
    if (!found) {
        return;
    }
    // The entry is copied into the callback, because `found` points into a record that may be gone
    // when the platform answers.
    PlatformManager::Invoke_v2(
        "AppUpdate", DumpJson(found->ToJObject()), [entry = *found](const SDKCallBack& answer) {
            // The store is the fallback on Android alone; elsewhere an update that the platform
            // did not handle ends here.
            if (!PlatformHandledUpdate(answer) && PlatformManager::GetPlatform() == "Android") {
                SendPlayerToStore(entry);
            }
        });
}

} // namespace Quarlow::FileSystem::Update
