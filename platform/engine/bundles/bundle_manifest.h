#pragma once

#include "base/ordered_map.h"
#include "engine/scene/asset.h"

namespace Engine {

/// The list of bundles that the packer writes beside them, in a bundle of its own.
class BundleManifest : public Asset {
public:
    static constexpr std::string_view kBundleName = "resources";
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    /// For each bundle, all the others that it needs, directly or not.
    using Table = Base::OrderedMap<std::string, std::vector<std::string>>;

    static Description<BundleManifest> Describe();

    const Table& Dependencies() const { return dependencies_; }

private:
    Table dependencies_;
};

} // namespace Engine
