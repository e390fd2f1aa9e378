#pragma once

#include "assets/loader/asset_cache.h"
#include "engine/scene/component.h"

namespace Quarlow::AssetsCache {

/// The cache of object templates, which keeps one parked instance of each for its users to copy. There is
/// one, in the first scene; it also runs `SpriteBuffer`.
///
/// Every request counts a user of `CacheKey(assetBundlePath, assetName)`, even one that raises.
class AssetBuffer : public Component {
public:
    using CallBack = LoadCacheAssetCallBack<SceneObject>;

    static Description<AssetBuffer> Describe();

    /// The one that woke last. At shutdown it may die before its users, so their last callbacks test it.
    static Ref<AssetBuffer> Instance();
    /// A new caller id, from 1.
    static int NextId();

    AssetBuffer();

    /// Also answers the key's pending requests. Raises `NullReference` for a missing template.
    Ref<SceneObject> GetAssetSync(const std::string& assetBundlePath, const std::string& assetName,
                                  CallBack callback = {});
    /// Answers after the call, with null for a missing template. Raises `DuplicateKey` when `id` already
    /// waits for this key.
    void GetAssetAsync(int id, const std::string& assetBundlePath, const std::string& assetName,
                       CallBack callback);
    /// An `id` above 0 is not answered any more. Raises `KeyNotFound` for a key that was never taken, or is
    /// evicted.
    void ReleaseAsset(const std::string& key, int id);

private:
    void OnWake() override;
    void OnStart() override;

    /// The parent of the parked instances, which keeps them out of view.
    Ref<SceneObject> bufferContainer_;
    std::shared_ptr<AssetCache> cache_;
};

} // namespace Quarlow::AssetsCache
