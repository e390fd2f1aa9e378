#pragma once

#include "assets/loader/load_callbacks.h"

namespace Quarlow::Common {

/// A debugging aid for scripts.
class AssetBundleHelper {
public:
    /// The path of the image or window below the UI root that holds the handle; empty when none does.
    static std::string GetObjectPathUseAB(Assets::LoadHandle handler);
};

} // namespace Quarlow::Common
