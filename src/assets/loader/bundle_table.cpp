/*
 * Keeps the bundle records by name, and unloads them either when nobody counts on them or all
 * together. In both cases the records leave the table before they are destroyed, so code that runs
 * during destruction does not find them.
 */
#include "assets/loader/bundle_table.h"

namespace Quarlow::Assets {

std::shared_ptr<MirvAssetBundle> BundleTable::Find(std::string_view name) const {
    const auto* record = records_.Find(name);
    return record ? *record : nullptr;
}

std::shared_ptr<MirvAssetBundle> BundleTable::Add(const std::string& name) {
    return records_.Add(name, std::make_shared<MirvAssetBundle>(name));
}

void BundleTable::CleanUnusedAssetBundle() {
    // These pointers keep the records alive once the table has dropped them, and spare the walk
    // below from removing entries under its own feet.
    std::vector<std::shared_ptr<MirvAssetBundle>> unused;
    for (const auto& [name, record] : records_) {
        if (record->RefCount() == 0) {
            unused.push_back(record);
        }
    }
    // All leave the table first, since the destructors of their assets may call the loader.
    for (const auto& record : unused) {
        records_.Remove(record->AssetBundleName());
    }
    for (const auto& record : unused) {
        record->Destroy();
    }
}

void BundleTable::DestroyAll() {
    // The loop owns the old map until it ends, so a record added meanwhile goes into the new one
    // and is not destroyed here.
    for (const auto& [name, record] : std::exchange(records_, {})) {
        record->Destroy();
    }
}

} // namespace Quarlow::Assets
