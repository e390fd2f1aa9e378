/*
 * Registers the loader's component types with the engine, and at shutdown has `ResourceLoader`
 * drop its requests and bundles.
 */
#include "assets/loader/registration.h"

#include "assets/loader/asset_buffer.h"
#include "assets/loader/resource_loader.h"
#include "assets/loader/template_loader.h"

namespace Quarlow {

void RegisterLoaderTypes() {
    Engine::RegisterType<Assets::TemplateLoader, AssetsCache::AssetBuffer>();
}

void ShutDownLoader() {
    Assets::ResourceLoader::OnDestroy();
}

} // namespace Quarlow
