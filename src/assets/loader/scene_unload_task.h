#pragma once

#include "assets/loader/scene_load_task.h"

namespace Quarlow::Assets {

/// Unloads the scene that an earlier `SceneLoadTask` of the same queue loaded.
class SceneUnLoadTask final : public ILoadTask {
public:
    SceneUnLoadTask(std::shared_ptr<const SceneOrder> order, BundleClaim claim)
        : order_(std::move(order)), claim_(std::move(claim)) {}

    Routine DoAsync() override;

private:
    void UnLoadCallBack(const Engine::AsyncOperation& operation, const std::string& assetBundleName) const;

    std::shared_ptr<const SceneOrder> order_;
    BundleClaim claim_;
};

} // namespace Quarlow::Assets
