/*
 * Shares one loaded object for each key among counted users. A request loads only when no entry
 * can serve it, and `Complete` stores the result. Waiting callbacks are then answered by the
 * loader's callback, by a synchronous request or by the loop. A release that brings the count to 0
 * only queues the key, and the loop evicts it later if the count is still 0. Callbacks may
 * re-enter, so nothing that points into the maps is used after one has run.
 */
#include "assets/loader/asset_cache.h"

#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "engine/scene/guarded.h"
#include "engine/scene/routine.h"

namespace Quarlow::AssetsCache {

using Assets::AssetLease;
using Assets::ResourceLoader;

Ref<Object> AssetCache::GetSync(const std::string& assetBundlePath, const std::string& assetName,
                                const CallBack& callback) {
    const std::string key = CacheKey(assetBundlePath, assetName);
    ++refCounts_[key];
    // An entry that is still loading passes `IsUsable`, but has no object to return now, so it is
    // ruled out separately.
    if (const CachedAsset* entry = cachedAssets_.Find(key); !entry || entry->loading || !IsUsable(*entry)) {
        const auto [handle, asset] = ResourceLoader::LoadAssetSync(policy_.type, assetBundlePath, assetName);
        // This gives back the handle of a load that is under way, which therefore never completes.
        cachedAssets_.Set(key, {{nullptr, assetBundlePath, assetName}, AssetLease(handle)});
        Complete(key, asset);
    }

    const CachedAsset& entry = cachedAssets_.At(key);
    // Raising here leaves earlier requests pending, and the loop can answer them with null from
    // the entry.
    if (!IsUsable(entry)) {
        throw NullReference(
            Format("no {0} {1:q} in the bundle {2:q}", policy_.type.name, assetName, assetBundlePath));
    }
    const Answer answer = entry;
    // If this callback raises, the pending ones stay queued for the loop.
    callback(answer.obj, answer.assetBundleName, answer.assetName);
    AnswerPending(key, answer);
    return answer.obj;
}

void AssetCache::GetAsync(int id, const std::string& assetBundlePath, const std::string& assetName,
                          CallBack callback) {
    const std::string key = CacheKey(assetBundlePath, assetName);
    ++refCounts_[key];
    // A loading entry counts as usable. Two requests made before the load ends thus share one
    // loader handle, with a count of 2 and two pending callbacks.
    if (const CachedAsset* entry = cachedAssets_.Find(key); !entry || !IsUsable(*entry)) {
        // The key travels with the request, since the loader reports a region variant by the variant's name.
        // The entry's lease ends the request when the cache goes.
        const auto finish = [this, key](Ref<Object> asset, const auto&...) {
            // A callback may drop the last other pointer to the cache, so this one holds it until
            // all are answered.
            const auto self = shared_from_this();
            Complete(key, asset);
            AnswerPending(key, cachedAssets_.At(key));
        };
        // `finish` looks up the entry that is set on the next line, so it must not run inside this
        // call.
        AssetLease lease(ResourceLoader::LoadAssetAsync(policy_.type, assetBundlePath, assetName, finish));
        cachedAssets_.Set(key, {{nullptr, assetBundlePath, assetName}, std::move(lease), true});
    }
    // Queued even when the object is already there. The loop then answers it, which keeps the
    // callback from running inside the request.
    callbacks_[key].Add(id, std::move(callback));
}

void AssetCache::Release(const std::string& key, std::optional<int> id) {
    if (--refCounts_.At(key) == 0) {
        releaseTask_.push_back(key);
    }
    if (id) {
        TakePending(key, *id);
    }
}

Routine AssetCache::Loop(std::shared_ptr<AssetCache> cache) {
    co_await NextFrame{};
    while (true) {
        // From the second turn on, this follows an eviction in the same frame, so requests dropped
        // with their key get no answer.
        cache->AnswerLoaded();
        co_await NextFrame{};
        cache->EvictUnused();
    }
}

bool AssetCache::IsUsable(const CachedAsset& entry) const {
    return entry.loading || entry.obj || policy_.cachesMissing;
}

void AssetCache::Complete(const std::string& key, Ref<Object> asset) {
    // Parks before looking up the entry, because `park` is a caller's function and a change to the
    // map could leave the reference stale.
    const Ref<Object> object = asset && policy_.park ? policy_.park(*asset) : asset;
    CachedAsset& entry = cachedAssets_.At(key);
    entry.obj = object;
    entry.loading = false;
    if (!IsUsable(entry)) {
        entry.handler.Reset(); // Lets the loader forget a failed bundle before the next try.
    }
}

void AssetCache::AnswerPending(const std::string& key, const Answer answer) {
    const auto* pending = callbacks_.Find(key);
    // Walks a copy of the ids, since callbacks may add or release requests and remove the inner
    // map.
    for (const int id : pending ? pending->Keys() : std::vector<int>()) {
        // Taken out before the call, so it runs once and may ask again under its id. An id that an
        // earlier callback released yields nothing.
        if (const std::optional<CallBack> callback = TakePending(key, id)) {
            (*callback)(answer.obj, answer.assetBundleName, answer.assetName);
        }
    }
}

std::optional<AssetCache::CallBack> AssetCache::TakePending(const std::string& key, int id) {
    auto* pending = callbacks_.Find(key);
    if (!pending) {
        return std::nullopt;
    }
    std::optional<CallBack> callback = pending->Take(id);
    if (pending->Empty()) {
        callbacks_.Remove(key);
    }
    return callback;
}

void AssetCache::AnswerLoaded() {
    for (const std::string& key : callbacks_.Keys()) {
        // Keys that are still loading are left to the loader's callback.
        if (const CachedAsset* entry = cachedAssets_.Find(key); entry && !entry->loading) {
            Engine::Guarded([&] { AnswerPending(key, *entry); });
        }
    }
}

void AssetCache::EvictUnused() {
    // Emptied first, so keys released during this pass wait for the next one.
    for (const std::string& key : std::exchange(releaseTask_, {})) {
        // A count above 0 means a new request came after the release. No count means the key was
        // queued twice: get, release, get, release before one pass queues it twice, and the second
        // turn finds the count removed.
        if (const int* count = refCounts_.Find(key); !count || *count > 0) {
            continue;
        }
        refCounts_.Remove(key);
        // The entry is out of the map before the parked copy is destroyed, and its lease returns
        // the loader handle at the end of this statement. Without `park` the object is the loaded
        // asset itself, which is not destroyed here.
        if (const std::optional<CachedAsset> entry = cachedAssets_.Take(key); entry && policy_.park) {
            Engine::Destroy(entry->obj);
        }
        // Drops callbacks whose users released the key without an id.
        callbacks_.Remove(key);
    }
}

} // namespace Quarlow::AssetsCache
