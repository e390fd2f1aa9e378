#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/bundles/bundle_manifest.h"

#include <span>
#include <unordered_set>

namespace Quarlow::Assets {

/// The dependencies of every bundle, kept after the manifest's own bundle is unloaded. Each name is kept
/// once, however many bundles need it: a manifest lists every indirect dependency, so a circle of n bundles
/// names n times n, and this table costs a pointer for each.
class MirvAssetBundleManifest {
public:
    void Load(const Engine::BundleManifest& manifest);
    /// Direct and indirect ones. Empty for an unknown bundle.
    std::span<const std::string* const> GetAllDependencies(std::string_view assetBundleName) const;

private:
    const std::string* Intern(const std::string& name);

    /// Their places never change.
    std::unordered_set<std::string, Base::KeyHash<std::string>, std::equal_to<>> names_;
    OrderedMap<std::string, std::vector<const std::string*>> dependencies_;
};

} // namespace Quarlow::Assets
