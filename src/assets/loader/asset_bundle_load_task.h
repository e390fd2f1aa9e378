#pragma once

#include "assets/loader/bundle_claim.h"
#include "assets/loader/load_task.h"

namespace Quarlow::Assets {

class BundleTable;

/// Opens one bundle's file.
class AssetBundleLoadTask final : public ILoadTask {
public:
    /// The bundle's references to others are looked up in `table`, which must outlive it.
    AssetBundleLoadTask(std::shared_ptr<MirvAssetBundle> record, const BundleTable& table)
        : claim_({std::move(record)}), table_(table) {}

    Routine DoAsync() override;
    /// For a bundle that is not settled. It overtakes an asynchronous load that is under way.
    void DoSync();

private:
    BundleClaim claim_;
    const BundleTable& table_;
};

} // namespace Quarlow::Assets
