#pragma once

#include "assets/loader/bundle_claim.h"
#include "assets/loader/load_callbacks.h"
#include "assets/loader/load_task.h"
#include "engine/scene/scene.h"

namespace Quarlow::Assets {

/// What the requester of a scene said, and what came of it. The load and the unload share it.
struct SceneOrder {
    std::string sceneName;
    LoadHandle handle = 0;
    Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single;
    LoadSceneCallBack callback;
    UnLoadSceneCallBack unloadCallBack;
    /// Empty until the load has succeeded.
    Engine::Scene scene;
};

/// Waits for its bundles and loads one scene. It cannot be cancelled.
class SceneLoadTask final : public ILoadTask {
public:
    /// `takenOver` holds the counts of the requests that a single load replaces. When its turn comes they
    /// join `outgoing`, which must outlive the task and is emptied by whichever single load next succeeds.
    SceneLoadTask(std::shared_ptr<SceneOrder> order, BundleClaim claim, std::vector<BundleClaim> takenOver,
                  std::vector<BundleClaim>& outgoing)
        : order_(std::move(order)), claim_(std::move(claim)), takenOver_(std::move(takenOver)),
          outgoing_(outgoing) {}

    Routine DoAsync() override;

private:
    void LoadCallBack(const Engine::AsyncOperation& operation, const std::string& assetBundleName) const;

    std::shared_ptr<SceneOrder> order_;
    BundleClaim claim_;
    std::vector<BundleClaim> takenOver_;
    std::vector<BundleClaim>& outgoing_;
};

} // namespace Quarlow::Assets
