/*
 * Declares the manifest as an asset type whose one described field is the dependency table.
 */
#include "engine/bundles/bundle_manifest.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<BundleManifest> BundleManifest::Describe() {
    return Declare<BundleManifest, Asset>("Engine.BundleManifest")
        .Field("dependencies", &BundleManifest::dependencies_);
}

} // namespace Engine
