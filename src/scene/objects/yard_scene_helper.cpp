/*
 * Forwards the courtyard's requests to one long-lived spawner, whose keys join bundle and asset
 * with a dot.
 */
#include "scene/objects/yard_scene_helper.h"

#include "base/immortal.h"
#include "scene/objects/spawner.h"

namespace Quarlow {
namespace {

// A type of its own gives the courtyard an instance, and so a cache and counts, apart from other
// spawners.
struct YardSpawner : Spawner {
    YardSpawner() : Spawner(".") {}
};

} // namespace

Ref<SceneObject> YardSceneHelper::CreatePlayer(const std::string& assetBundleName, const std::string& name,
                                               SceneObject& parent) {
    return Immortal<YardSpawner>().Spawn({assetBundleName, name, parent});
}

Ref<SceneObject> YardSceneHelper::CreateEffect(const std::string& assetBundleName, const std::string& name,
                                               SceneObject& parent) {
    const Spawner::Order order{assetBundleName, name, parent};
    const Ref<SceneObject> effect = Immortal<YardSpawner>().Spawn(order);
    // Without an object there is no destroy listener to end the count again.
    if (effect) {
        Immortal<YardSpawner>().MakeEffect(*effect, order);
    }
    return effect;
}

void YardSceneHelper::ReleaseAllAsset() {
    Immortal<YardSpawner>().ReleaseAllAsset();
}

} // namespace Quarlow
