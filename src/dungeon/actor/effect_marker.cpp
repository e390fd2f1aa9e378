/*
 * Loads the effect's template at the first placement, and afterwards only moves the one instance.
 */
#include "dungeon/actor/effect_marker.h"

#include "assets/loader/resource_loader.h"
#include "engine/scene/content/instantiate.h"

namespace Quarlow::G7::Scene {

EffectMarker::~EffectMarker() {
    // Members are destroyed after this body, so the effect goes before the lease on its bundle.
    Destroy(effect_);
}

Ref<SceneObject> EffectMarker::PlaceAt(Vector3 position) {
    if (effect_) {
        effect_->GetTransform().SetPosition(position);
    } else {
        const auto [handle, source] = Assets::ResourceLoader::LoadAssetSync<SceneObject>(
            "effects.particles.prefabs.assetbundle", templateName_);
        // Taken before `*source` is used, so the handle has an owner even if that raises.
        lease_ = Assets::AssetLease(handle);
        effect_ = Engine::Instantiate(*source, position, Quaternion());
    }
    return effect_;
}

} // namespace Quarlow::G7::Scene
