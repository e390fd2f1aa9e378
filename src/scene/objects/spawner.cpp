/*
 * Instantiates copies of templates, which stay cached under their keys once loaded, and counts the
 * effects among them by the same keys. A counted effect is represented by a share that its destroy
 * listener owns. The share adds one to the count when it is made and takes it back a single time,
 * through `End` or its destructor, whichever comes first. It holds the counts by shared pointer,
 * so it may outlive the spawner.
 */
#include "scene/objects/spawner.h"

#include "assets/loader/resource_loader.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/guarded.h"
#include "scene/objects/auto_release.h"
#include "scene/objects/effect_auto_destroy.h"

namespace Quarlow {
namespace {

/// One effect's share in its count, held by its destroy listener.
class LiveEffect {
public:
    LiveEffect(std::shared_ptr<Spawner::EffectCounts> counts, std::string key, std::function<void()> ended)
        : counts_(std::move(counts)), key_(std::move(key)), ended_(std::move(ended)) {
        ++(*counts_)[key_];
    }
    LiveEffect(const LiveEffect&) = delete;
    LiveEffect& operator=(const LiveEffect&) = delete;
    ~LiveEffect() {
        Engine::Guarded([this] { End(); });
    }

    void End() {
        // Taking the pointer out first makes a second call return early, even one made from within
        // `ended_`.
        const auto counts = std::exchange(counts_, nullptr);
        if (!counts) {
            return;
        }
        // Scripts can write to the counts.
        if (int* count = counts->Find(key_); count && *count > 1) {
            --*count;
        } else {
            // Of two live effects, the first to end lowers the count to 1 and the second removes
            // the entry, so no zero stays behind.
            counts->Remove(key_);
        }
        if (ended_) {
            ended_();
        }
    }

private:
    std::shared_ptr<Spawner::EffectCounts> counts_;
    std::string key_;
    std::function<void()> ended_;
};

} // namespace

Ref<SceneObject> Spawner::Spawn(Ref<SceneObject> source, const Order& order) {
    if (!source) {
        return nullptr;
    }
    SceneObject& parent = *order.parent;
    const Ref<SceneObject> object = order.position ? Engine::Instantiate(*source, *order.position, {}, parent)
                                                   : Engine::Instantiate(*source, parent);
    if (!object) {
        return nullptr;
    }
    AutoRelease::Attach(*object, order.assetBundleName, order.name);
    return object;
}

Ref<SceneObject> Spawner::Spawn(const Order& order) {
    const std::string key = KeyOf(order);
    if (!templateAndHandler_.Find(key)) {
        const auto [handle, source] =
            Assets::ResourceLoader::LoadAssetSync<SceneObject>(order.assetBundleName, order.name);
        templateAndHandler_.Set(key, {source, Assets::AssetLease(handle)});
    }
    return Spawn(templateAndHandler_.At(key).source, order);
}

void Spawner::MakeEffect(SceneObject& object, const Order& order, std::function<void()> ended) {
    const auto effect = std::make_shared<LiveEffect>(effectCount_, KeyOf(order), std::move(ended));
    // `std::function` needs a callable that can be copied, and a share cannot be, hence the shared
    // pointer.
    DestroyListeners::Add(object, [effect](const std::string&, const std::string&) { effect->End(); });
    object.GetOrAddComponent<EffectAutoDestroy>();
}

} // namespace Quarlow
