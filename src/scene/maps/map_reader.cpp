/*
 * Loads a text asset synchronously and keeps its handle in a lease.
 */
#include "scene/maps/map_reader.h"

#include "assets/loader/resource_loader.h"
#include "base/format.h"

namespace Quarlow::G7::Scene::MapLoader {

Ref<Engine::TextAsset> MapReader::Load(const std::string& assetBundleName, const std::string& assetName) {
    const auto [handle, asset] =
        Assets::ResourceLoader::LoadAssetSync<Engine::TextAsset>(assetBundleName, assetName);
    // Taken before the check, so that the handle of a failed load is held by the lease too.
    lease_ = Assets::AssetLease(handle);
    if (!asset) {
        throw NullReference(Format("map {0:q} is missing from bundle {1:q}", assetName, assetBundleName));
    }
    return asset;
}

} // namespace Quarlow::G7::Scene::MapLoader
