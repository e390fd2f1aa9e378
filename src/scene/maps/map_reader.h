#pragma once

#include "assets/loader/asset_lease.h"
#include "core/vocabulary.h"
#include "engine/scene/content/text_asset.h"

#include <string>

namespace Quarlow::G7::Scene::MapLoader {

/// Fetches map documents from bundles, and holds the load of the last one until `Release` or its own end.
class MapReader {
public:
    /// Raises `NullReference`, naming the asset, when it cannot be loaded.
    Ref<Engine::TextAsset> Load(const std::string& assetBundleName, const std::string& assetName);
    void Release() { lease_.Reset(); }

private:
    Assets::AssetLease lease_;
};

} // namespace Quarlow::G7::Scene::MapLoader
