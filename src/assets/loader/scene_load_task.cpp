/*
 * Waits for a scene's bundles, loads the scene and reports progress to the requester each frame.
 * The loaded scene is written to the shared `SceneOrder`, where the later unload finds it. Claims
 * of replaced scenes pass through the outgoing list, which a successful single load empties.
 */
#include "assets/loader/scene_load_task.h"

#include "core/log/log.h"
#include "engine/bundles/bundle.h"
#include "engine/scene/content/scene_loader.h"

namespace Quarlow::Assets {
namespace {

AssetRef<Engine::SceneAsset> FindScene(const MirvAssetBundle& record, const std::string& name) {
    const std::shared_ptr<Engine::Bundle>& bundle = record.AssetBundle();
    return bundle ? bundle->TryLoad(name, Engine::TypeOf<Engine::SceneAsset>()).As<Engine::SceneAsset>()
                  : nullptr;
}

} // namespace

Routine SceneLoadTask::DoAsync() {
    const auto self = shared_from_this();
    // The local claim ends with the routine, even if something else still holds the task.
    const BundleClaim claim = std::move(claim_);
    const std::string& bundleName = claim.Requested().AssetBundleName();
    // This happens before the outcome is known, so after a failure these claims wait for a later
    // single load.
    for (BundleClaim& replaced : takenOver_) {
        outgoing_.push_back(std::move(replaced));
    }
    // A failed bundle settles as well; `FindScene` then returns null and the error below is
    // logged.
    while (!claim.IsSettled()) {
        co_await NextFrame{};
    }

    if (const auto asset = FindScene(claim.Requested(), order_->sceneName)) {
        const auto loading = Engine::SceneLoader::LoadAsync(asset, order_->mode);
        while (!loading->IsDone()) {
            LoadCallBack(*loading, bundleName);
            co_await NextFrame{};
        }
        order_->scene = loading->scene;
        // An operation can be done without yielding a scene. The requester gets the finished
        // operation only past this test.
        if (order_->scene != Engine::Scene()) {
            if (order_->mode == Engine::LoadSceneMode::Single) {
                outgoing_.clear();
            }
            LoadCallBack(*loading, bundleName);
            co_return;
        }
    }
    Log::LogErrorFormat(kLogTag, "SceneLoadTask DoAsync Load Failed! AssetBundleName = {0}, sceneName = {1}",
                        bundleName, order_->sceneName);
}

void SceneLoadTask::LoadCallBack(const Engine::AsyncOperation& operation,
                                 const std::string& assetBundleName) const {
    if (order_->callback) {
        CallRequester("SceneLoadTask LoadCallBack Exception! {0}", [&] {
            order_->callback(operation, order_->handle, assetBundleName, order_->sceneName, order_->mode);
        });
    }
}

} // namespace Quarlow::Assets
