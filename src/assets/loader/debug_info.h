#pragma once

#include "assets/loader/load_callbacks.h"

#include <vector>

namespace Quarlow::Assets {

struct AssetBundleDebugInfo {
    std::string assetBundleName;
    int refCount = 0;
    /// The live asset requests that need the bundle: their assets, and their handles in the same order.
    std::vector<std::string> assetNames;
    std::vector<LoadHandle> handers;
};

struct DebugInfo {
    /// Bundle and asset tasks that have not started.
    int queueLength = 0;
    std::vector<AssetBundleDebugInfo> assetBundleInfo;
};

} // namespace Quarlow::Assets
