/*
 * Makes the bundle manifest's type known to the engine.
 */
#include "engine/bundles/registration.h"

#include "engine/bundles/bundle_manifest.h"

namespace Engine {

void RegisterBundleTypes() {
    RegisterType<BundleManifest>();
}

} // namespace Engine
