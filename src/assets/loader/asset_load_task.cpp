/*
 * Loads one asset after the requested bundle and its dependencies have settled, either across
 * frames with a callback or at once with a return value. Both ways move the claim into a local, so
 * the bundles stay counted until the work is done and are let go when it ends. `Disable` can come
 * during any wait, so the routine looks at the flag and the callback again afterwards.
 */
#include "assets/loader/asset_load_task.h"

#include "core/log/log.h"
#include "engine/bundles/bundle.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/time.h"

namespace Quarlow::Assets {

AssetLoadTask::AssetLoadTask(std::string assetName, const Engine::TypeInfo& type, BundleClaim claim,
                             LoadAssetCallBack<Object> callback, LoadHandle handle)
    : assetName_(std::move(assetName)), type_(type), claim_(std::move(claim)), callback_(std::move(callback)),
      handle_(handle), requestFrame_(Time::FrameCount()) {}

void AssetLoadTask::Disable() {
    enable_ = false;
    // The flag ends the waiting, while clearing the callback covers a load that is already under
    // way, whose result then goes to nobody.
    callback_ = nullptr;
}

Routine AssetLoadTask::DoAsync() {
    const auto self = shared_from_this();
    const BundleClaim claim = std::move(claim_);
    const MirvAssetBundle& record = claim.Requested();
    // A failed bundle counts as settled too, so a failed dependency ends the wait and the load is
    // still tried.
    while (enable_ && !claim.IsSettled()) {
        co_await NextFrame{};
    }

    Ref<Object> asset;
    if (enable_ && record.AssetBundle()) {
        const auto loading = WantsSprite() ? record.AssetBundle()->LoadFirstNamedAsync(assetName_, type_)
                                           : record.AssetBundle()->LoadAsync(assetName_, type_);
        co_await loading;
        asset = loading->result;
        if (!asset) {
            Log::LogErrorFormat(kLogTag, "AssetLoadTask DoAsync AssetBundleName = {0}, assetName = {1}",
                                record.AssetBundleName(), assetName_);
        }
    } else if (enable_ && Time::FrameCount() == requestFrame_) {
        // A callback that asks again after each failure would never let the frame end.
        co_await NextFrame{};
    }

    // Moved out before the call, since `Disable` from inside the callback would otherwise destroy
    // the function while it runs. A request made in frame 100 on a bundle that has already failed
    // gets its null in frame 101.
    if (const LoadAssetCallBack<Object> callback = std::exchange(callback_, nullptr)) {
        CallRequester("AssetLoadTask CallBack Exception! {0}",
                      [&] { callback(asset, handle_, record.AssetBundleName(), assetName_); });
    }
}

Ref<Object> AssetLoadTask::DoSync() {
    const BundleClaim claim = std::move(claim_);
    const MirvAssetBundle& record = claim.Requested();
    Ref<Object> asset;
    if (const std::shared_ptr<Engine::Bundle> bundle = record.AssetBundle()) {
        asset = (WantsSprite() ? bundle->TryLoadFirstNamed(assetName_, type_)
                               : bundle->TryLoad(assetName_, type_))
                    .Weak();
    }
    // A bundle that failed to open ends here as well, with the same message and null as a missing
    // asset.
    if (!asset) {
        Log::LogErrorFormat(kLogTag, "AssetLoadTask DoSync AssetBundleName = {0}, assetName = {1}",
                            record.AssetBundleName(), assetName_);
    }
    return asset;
}

bool AssetLoadTask::WantsSprite() const {
    // Compares addresses, which relies on one `TypeInfo` object for each type. A type derived from
    // `Sprite` does not match.
    return &type_ == &Engine::TypeOf<Engine::Sprite>();
}

} // namespace Quarlow::Assets
