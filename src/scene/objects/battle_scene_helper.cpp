/*
 * Spawns battle objects along two paths that both end in MoveToBattleLayer. Players come from one
 * shared spawner, effects from a template taken out of the AssetBuffer, paired with a release that
 * gives it back.
 */
#include "scene/objects/battle_scene_helper.h"

#include "assets/loader/asset_buffer.h"
#include "base/immortal.h"
#include "base/scope_exit.h"

namespace Quarlow {
namespace {

using AssetsCache::AssetBuffer;

struct BattleSpawner : Spawner {
    BattleSpawner() : Spawner("") {}
};

// Null passes through, so a failed spawn needs no check by the callers.
Ref<SceneObject> MoveToBattleLayer(Ref<SceneObject> object) {
    if (object) {
        object->VisitTree([](SceneObject& part) { part.SetLayer(BattleSceneHelper::kLayer); });
    }
    return object;
}

/// Counts a user of the template, even of a missing one.
Ref<SceneObject> TakeFromCache(AssetBuffer& cache, const Spawner::Order& order) {
    try {
        return cache.GetAssetSync(order.assetBundleName, order.name);
    } catch (const NullReference&) {
        return nullptr;
    }
}

} // namespace

Ref<SceneObject> BattleSceneHelper::CreatePlayer(const std::string& assetBundleName, const std::string& name,
                                                 SceneObject& parent, std::optional<Vector3> position) {
    return MoveToBattleLayer(Immortal<BattleSpawner>().Spawn({assetBundleName, name, parent, position}));
}

Ref<SceneObject> BattleSceneHelper::CreateEffect(const std::string& assetBundleName, const std::string& name,
                                                 SceneObject& parent, std::optional<Vector3> position) {
    const Spawner::Order order{assetBundleName, name, parent, position};
    const Ref<AssetBuffer> cache = *AssetBuffer::Instance();
    // Captures by value because MakeEffect receives this closure for use after the call returns;
    // the buffer may be gone by then, hence the test.
    const auto giveBack = [cache, key = AssetsCache::CacheKey(assetBundleName, name)] {
        if (cache) {
            cache->ReleaseAsset(key, -1);
        }
    };

    // Armed before the template is taken, since the buffer counts a user even for a missing one. A
    // null result or an exception then gives that count back.
    ScopeExit unlessSpawned(giveBack);
    const Ref<SceneObject> effect = Spawner::Spawn(TakeFromCache(*cache, order), order);
    if (effect) {
        // From here the effect carries the release, which must not run here as well.
        unlessSpawned.Dismiss();
        Immortal<BattleSpawner>().MakeEffect(*effect, order, giveBack);
    }
    return MoveToBattleLayer(effect);
}

void BattleSceneHelper::ReleaseAllAsset() {
    Immortal<BattleSpawner>().ReleaseAllAsset();
}

std::shared_ptr<Spawner::EffectCounts> BattleSceneHelper::GetEffectCount() {
    return Immortal<BattleSpawner>().EffectCount();
}

} // namespace Quarlow
