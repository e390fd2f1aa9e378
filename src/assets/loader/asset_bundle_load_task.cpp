/*
 * Opens a bundle's file and settles its shared record, either across frames or at once. Both ways
 * can work on the same record, so the asynchronous one looks at its status before it starts and
 * again after its wait. A failure is recorded as a null bundle and logged.
 */
#include "assets/loader/asset_bundle_load_task.h"

#include "assets/loader/bundle_table.h"
#include "assets/loader/mirv_fs_helper.h"
#include "core/log/log.h"
#include "engine/bundles/bundle.h"

namespace Quarlow::Assets {
namespace {

using Engine::Bundle;

// Asks the table at each lookup, so bundles recorded after the opening began are found too. A name
// without a record gives null.
Bundle::Finder FinderFor(const BundleTable& table) {
    return [&table](std::string_view name) {
        const std::shared_ptr<MirvAssetBundle> record = table.Find(name);
        return record ? record->AssetBundle() : nullptr;
    };
}

} // namespace

Routine AssetBundleLoadTask::DoAsync() {
    // The local claim keeps the record, and with it the `name` reference, alive across the wait.
    // Its counts drop when the routine ends.
    const BundleClaim claim = std::move(claim_);
    MirvAssetBundle& record = claim.Requested();
    const std::string& name = record.AssetBundleName();

    // Any other status means that a load was begun or settled before this routine ran, for
    // instance by `DoSync`.
    if (record.Status() == TaskStatus::None) {
        record.BeginLoading();
        if (auto stream = MirvFSHelper::Open(name)) {
            const auto opening = Bundle::OpenAsync(name, std::move(stream), FinderFor(table_));
            co_await opening;
            if (record.IsSettled()) {
                // This second copy is unloaded with the operation.
                Log::LogInfoFormat(
                    kLogTag, "AssetBundleLoadTask DoAsync AssetBundleName = {0} already loaded by DoSync",
                    name);
            } else {
                record.SetAssetBundle(std::move(opening->result));
            }
        } else {
            // The record has to be settled here too, or the asset tasks that wait for it would go
            // on waiting.
            record.SetAssetBundle(nullptr);
        }
    }
    if (record.Status() == TaskStatus::Failed) {
        Log::LogErrorFormat(kLogTag, "AssetBundleLoadTask DoAsync AssetBundleName = {0}", name);
    }
}

void AssetBundleLoadTask::DoSync() {
    const BundleClaim claim = std::move(claim_);
    MirvAssetBundle& record = claim.Requested();
    const std::string& name = record.AssetBundleName();

    auto stream = MirvFSHelper::Open(name);
    record.SetAssetBundle(stream ? Bundle::Open(name, std::move(stream), FinderFor(table_)) : nullptr);
    if (record.Status() == TaskStatus::Failed) {
        Log::LogErrorFormat(kLogTag, "AssetBundleLoadTask DoSync AssetBundleName = {0}", name);
    }
}

} // namespace Quarlow::Assets
