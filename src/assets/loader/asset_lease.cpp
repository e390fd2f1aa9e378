/*
 * Returns a held handle to the loader, clearing the member first so that a nested or repeated
 * reset does nothing.
 */
#include "assets/loader/asset_lease.h"

#include "assets/loader/resource_loader.h"

namespace Quarlow::Assets {

void AssetLease::Reset() {
    if (handle_ > 0) {
        ResourceLoader::ReleaseAsset(std::exchange(handle_, kNone));
    }
}

} // namespace Quarlow::Assets
