#pragma once

#include "engine/bundles/bundle_manifest.h"

#include <span>

namespace Quarlow::Assets {

/// The dependencies of every bundle, kept after the manifest's own bundle is unloaded.
class MirvAssetBundleManifest {
public:
    void Load(const Engine::BundleManifest& manifest);
    /// Direct and indirect ones. Empty for an unknown bundle.
    std::span<const std::string> GetAllDependencies(std::string_view assetBundleName) const;

private:
    Engine::BundleManifest::Table dependencies_;
};

} // namespace Quarlow::Assets
