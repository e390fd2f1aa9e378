/*
 * Copies the dependency lists out of an engine manifest into a table of its own, as pointers to
 * shared names, so lookups no longer need the manifest.
 */
#include "assets/loader/mirv_asset_bundle_manifest.h"

namespace Quarlow::Assets {

void MirvAssetBundleManifest::Load(const Engine::BundleManifest& manifest) {
    for (const auto& [name, dependencies] : manifest.Dependencies()) {
        std::vector<const std::string*> interned;
        interned.reserve(dependencies.size());
        for (const std::string& dependency : dependencies) {
            interned.push_back(Intern(dependency));
        }
        dependencies_.Set(name, std::move(interned));
    }
}

std::span<const std::string* const>
MirvAssetBundleManifest::GetAllDependencies(std::string_view assetBundleName) const {
    // The span views the stored vector, so it holds only while that entry is left unchanged.
    const std::vector<const std::string*>* names = dependencies_.Find(assetBundleName);
    return names ? *names : std::span<const std::string* const>();
}

// Inserting a name that is already there yields the existing element. Set elements stay put when
// the table grows, so pointers handed out earlier remain good.
const std::string* MirvAssetBundleManifest::Intern(const std::string& name) {
    return &*names_.insert(name).first;
}

} // namespace Quarlow::Assets
