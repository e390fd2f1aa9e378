#pragma once

#include "assets/loader/asset_lease.h"
#include "base/ordered_map.h"
#include "engine/scene/type_info.h"

#include <optional>

namespace Quarlow::AssetsCache {

/// Gets the cached object, null when it is missing, and the names by which it was requested.
template <class T>
using LoadCacheAssetCallBack =
    std::function<void(Ref<T> object, const std::string& assetBundleName, const std::string& assetName)>;

/// What the users of a cache release by. There is no separator: scripts and helpers join the two alike.
inline std::string CacheKey(const std::string& assetBundlePath, const std::string& assetName) {
    return assetBundlePath + assetName;
}

/// What `AssetBuffer` and `SpriteBuffer` are made of: one loader handle for each key, shared by counted users
/// and given back by the first eviction pass that finds none. Callbacks may call anything here.
class AssetCache : public std::enable_shared_from_this<AssetCache> {
public:
    using CallBack = LoadCacheAssetCallBack<Object>;

    struct Policy {
        const Engine::TypeInfo& type;
        /// Makes the object to cache from the loaded asset, to be destroyed on eviction. Without it the asset
        /// itself is cached.
        std::function<Ref<Object>(Object& asset)> park;
        /// Whether a missing asset stays cached as none. Otherwise each request tries again, and a
        /// synchronous one raises `NullReference`.
        bool cachesMissing = false;
    };

    template <class T>
    static CallBack Untyped(LoadCacheAssetCallBack<T> callback) {
        return [callback = std::move(callback)](Ref<Object> object, const auto&... names) {
            if (callback) {
                callback(Ref<T>::FromId(object.Id()), names...);
            }
        };
    }

    explicit AssetCache(Policy policy) : policy_(std::move(policy)) {}

    /// Both count a user, even when they raise.
    Ref<Object> GetSync(const std::string& assetBundlePath, const std::string& assetName,
                        const CallBack& callback);
    void GetAsync(int id, const std::string& assetBundlePath, const std::string& assetName,
                  CallBack callback);
    /// Also drops the pending callback of `id`.
    void Release(const std::string& key, std::optional<int> id);

    /// The endless routine that answers requests for loaded objects, and evicts.
    static Routine Loop(std::shared_ptr<AssetCache> cache);

private:
    struct Answer {
        Ref<Object> obj;
        std::string assetBundleName;
        std::string assetName;
    };

    struct CachedAsset : Answer {
        Assets::AssetLease handler;
        bool loading = false;
    };

    /// Whether the entry spares a request a load of its own.
    bool IsUsable(const CachedAsset& entry) const;
    void Complete(const std::string& key, Ref<Object> asset);
    /// Takes a copy, since the callbacks may replace the entry.
    void AnswerPending(const std::string& key, Answer answer);
    std::optional<CallBack> TakePending(const std::string& key, int id);
    void AnswerLoaded();
    void EvictUnused();

    Policy policy_;
    /// By key, then by caller id. No inner map is empty.
    OrderedMap<std::string, OrderedMap<int, CallBack>> callbacks_;
    OrderedMap<std::string, CachedAsset> cachedAssets_;
    OrderedMap<std::string, int> refCounts_;
    std::vector<std::string> releaseTask_;
};

} // namespace Quarlow::AssetsCache
