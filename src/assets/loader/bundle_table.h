#pragma once

#include "assets/loader/mirv_asset_bundle.h"
#include "base/ordered_map.h"

namespace Quarlow::Assets {

/// The record of every bundle that is wanted or loaded.
class BundleTable {
public:
    using Records = OrderedMap<std::string, std::shared_ptr<MirvAssetBundle>>;

    const Records& All() const { return records_; }
    /// Null when the name has no record.
    std::shared_ptr<MirvAssetBundle> Find(std::string_view name) const;
    std::shared_ptr<MirvAssetBundle> Add(const std::string& name);

    /// Unloads and forgets the bundles whose count is 0. A later request starts afresh, also after a failure.
    void CleanUnusedAssetBundle();
    /// The same whatever the counts.
    void DestroyAll();

private:
    Records records_;
};

} // namespace Quarlow::Assets
