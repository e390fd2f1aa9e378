/*
 * Unloads the scene stored in a shared `SceneOrder` and reports progress each frame, then once
 * more when done. It relies on the load having run earlier in the same queue, since that fills in
 * the scene.
 */
#include "assets/loader/scene_unload_task.h"

#include "core/log/log.h"
#include "engine/scene/content/scene_loader.h"

namespace Quarlow::Assets {

Routine SceneUnLoadTask::DoAsync() {
    const auto self = shared_from_this();
    // Held until the routine ends, so the bundle outlasts the unloading of its scene.
    const BundleClaim claim = std::move(claim_);
    const std::string& bundleName = claim.Requested().AssetBundleName();

    const auto unloading = Engine::SceneLoader::UnloadAsync(order_->scene);
    // With nothing to unload, the requester's callback is not called at all.
    if (!unloading) {
        Log::LogErrorFormat(kLogTag,
                            "SceneUnLoadTask DoAsync Not Loaded! AssetBundleName = {0}, sceneName = {1}",
                            bundleName, order_->sceneName);
        co_return;
    }
    while (!unloading->IsDone()) {
        UnLoadCallBack(*unloading, bundleName);
        co_await NextFrame{};
    }
    UnLoadCallBack(*unloading, bundleName);
}

void SceneUnLoadTask::UnLoadCallBack(const Engine::AsyncOperation& operation,
                                     const std::string& assetBundleName) const {
    if (order_->unloadCallBack) {
        CallRequester("SceneLoadTask UnLoadCallBack Exception! {0}", [&] {
            order_->unloadCallBack(operation, order_->handle, assetBundleName, order_->sceneName);
        });
    }
}

} // namespace Quarlow::Assets
