/*
 * Loads templates into one cache for all instantiators and copies them into the scene by name.
 * Each entry pairs the object with the lease on its asset, so both go together when the cache is
 * emptied. After `Dispose`, templates must be loaded again before anything can be placed.
 */
#include "dungeon/instantiation/instantiation.h"

#include "assets/loader/asset_lease.h"
#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "base/immortal.h"
#include "engine/scene/content/instantiate.h"

namespace Quarlow::G7::Scene::Map::Instantiation {
namespace {

struct CachedTemplate {
    Assets::AssetLease lease;
    Ref<SceneObject> object;
};

OrderedMap<std::string, CachedTemplate>& SharedTemplates() {
    return Immortal<OrderedMap<std::string, CachedTemplate>>();
}

Ref<SceneObject> FindTemplate(const std::string& name) {
    const CachedTemplate* cached = SharedTemplates().Find(name);
    return cached ? cached->object : nullptr;
}

} // namespace

void Instantiation::LoadTemplates(const TemplatePaths& paths) {
    for (const auto& [name, path] : paths) {
        // An entry whose object is null counts as missing too, which is why `Set` replaces it
        // below.
        if (!FindTemplate(name)) {
            const auto [handle, object] =
                Assets::ResourceLoader::LoadAssetSync<SceneObject>(path.bundle, path.asset);
            SharedTemplates().Set(name, {Assets::AssetLease(handle), object});
        }
    }
}

void Instantiation::Dispose() {
    SharedTemplates().Clear();
}

// Turns a missing template into an error that names it, before `Place` would copy from null.
SceneObject& Instantiation::Template(const std::string& name) {
    const Ref<SceneObject> found = FindTemplate(name);
    if (!found) {
        throw KeyNotFound(Format("dungeon template {0:q} is not loaded", name));
    }
    return *found;
}

Ref<SceneObject> Instantiation::Place(const std::string& name, Vector3 position) const {
    return Engine::Instantiate(Template(name), position, Quaternion(), root_);
}

} // namespace Quarlow::G7::Scene::Map::Instantiation
