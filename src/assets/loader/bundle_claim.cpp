/*
 * Ties one count on each listed bundle to the life of an object, raised on construction and
 * lowered on destruction.
 */
#include "assets/loader/bundle_claim.h"

#include <algorithm>

namespace Quarlow::Assets {

// Copies come through here too. A record listed twice is counted twice, and lowered twice at the
// end.
BundleClaim::BundleClaim(Records records) : records_(std::move(records)) {
    for (const auto& record : records_) {
        record->IncreaseRefCount();
    }
}

BundleClaim::~BundleClaim() {
    for (const auto& record : records_) {
        record->DecreaseRefCount();
    }
}

// True for an empty list, as in a claim that was moved from.
bool BundleClaim::IsSettled() const {
    return std::ranges::all_of(records_, &MirvAssetBundle::IsSettled);
}

bool BundleClaim::Includes(const MirvAssetBundle& record) const {
    return std::ranges::any_of(records_, [&record](const auto& own) { return own.get() == &record; });
}

} // namespace Quarlow::Assets
