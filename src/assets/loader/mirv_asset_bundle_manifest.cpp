#include "assets/loader/mirv_asset_bundle_manifest.h"

namespace Quarlow::Assets {

void MirvAssetBundleManifest::Load(const Engine::BundleManifest& manifest) {
    for (const auto& [name, dependencies] : manifest.Dependencies()) {
        dependencies_.Set(name, dependencies);
    }
}

std::span<const std::string>
MirvAssetBundleManifest::GetAllDependencies(std::string_view assetBundleName) const {
    const std::vector<std::string>* names = dependencies_.Find(assetBundleName);
    return names ? *names : std::span<const std::string>();
}

} // namespace Quarlow::Assets
