#pragma once

#include "assets/loader/bundle_claim.h"
#include "assets/loader/load_callbacks.h"
#include "assets/loader/load_task.h"
#include "engine/scene/type_info.h"

namespace Quarlow::Assets {

/// Waits for its bundles, loads one asset and calls the requester back.
class AssetLoadTask final : public ILoadTask {
public:
    AssetLoadTask(std::string assetName, const Engine::TypeInfo& type, BundleClaim claim,
                  LoadAssetCallBack<Object> callback, LoadHandle handle);

    const std::string& AssetName() const { return assetName_; }
    /// From now on it waits for no bundle, starts no load and calls nobody.
    void Disable();

    Routine DoAsync() override;
    /// For settled bundles. Calls nobody.
    Ref<Object> DoSync();

private:
    /// Sprites go by their own names, not by those of their files.
    bool WantsSprite() const;

    std::string assetName_;
    const Engine::TypeInfo& type_;
    BundleClaim claim_;
    LoadAssetCallBack<Object> callback_;
    LoadHandle handle_;
    std::int64_t requestFrame_;
    bool enable_ = true;
};

} // namespace Quarlow::Assets
