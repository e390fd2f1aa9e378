#pragma once

#include "assets/loader/asset_cache.h"

namespace Engine {
class Sprite;
}

namespace Quarlow::AssetsCache {

/// The cache of sprites. A missing one is cached too, and answered with null until its key is evicted.
/// Failures raise to the caller, as does what an answer inside the call raises. What a later answer raises is
/// logged: in the app log under "Assets" when the load ends, else in the engine log.
///
/// Every request counts a user of `CacheKey(assetBundlePath, spriteName)`, even one that raises.
class SpriteBuffer {
public:
    using CallBack = LoadCacheAssetCallBack<Engine::Sprite>;

    /// Starts the cache's routine; `AssetBuffer` calls it on waking.
    static void Init(const Assets::StartRoutine& startRoutine);

    /// Answers inside the call, and then the key's pending requests.
    static void GetSpriteSync(const std::string& assetBundlePath, const std::string& spriteName,
                              CallBack callback);
    /// Answers after the call. Raises `DuplicateKey` when `id` already waits for this key.
    static void GetSpriteAsync(int id, const std::string& assetBundlePath, const std::string& spriteName,
                               CallBack callback);
    /// `id` is not answered any more. Raises `KeyNotFound` for a key that was never taken, or is evicted.
    static void ReleaseSprite(const std::string& key, int id);
};

} // namespace Quarlow::AssetsCache
