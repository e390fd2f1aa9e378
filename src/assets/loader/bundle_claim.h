#pragma once

#include "assets/loader/mirv_asset_bundle.h"

#include <vector>

namespace Quarlow::Assets {

/// One count on each of some bundles, for as long as it lives. A copy takes counts of its own, and one that
/// was moved from has none. Nothing else changes a count.
class BundleClaim {
public:
    using Records = std::vector<std::shared_ptr<MirvAssetBundle>>;

    /// The requested bundle first, then its dependencies.
    explicit BundleClaim(Records records);
    BundleClaim(const BundleClaim& other) : BundleClaim(other.records_) {}
    BundleClaim(BundleClaim&& other) noexcept = default;
    BundleClaim& operator=(const BundleClaim&) = delete;
    ~BundleClaim();

    MirvAssetBundle& Requested() const { return *records_.front(); }
    /// Whether the loads of all its bundles have ended.
    bool IsSettled() const;
    bool Includes(const MirvAssetBundle& record) const;

private:
    Records records_;
};

} // namespace Quarlow::Assets
