/*
 * Creates instances of template objects and ties the template's asset handle to each instance
 * through a component.
 */
#include "assets/loader/template_loader.h"

#include "assets/loader/resource_loader.h"
#include "core/log/log.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::Assets {

Description<TemplateLoader> TemplateLoader::Describe() {
    return Engine::Declare<TemplateLoader, Component>("Quarlow.Assets.TemplateLoader");
}

Ref<SceneObject> TemplateLoader::LoadAndInstantiateTemplate(const std::string& assetBundle,
                                                            const std::string& assetName,
                                                            LoadHandle& loadHandler) {
    const auto [handle, source] = ResourceLoader::LoadAssetSync<SceneObject>(assetBundle, assetName);
    // Takes charge of the handle at once, so each return below gives it back unless the component
    // has taken it over. For a missing template the handle is already spent, and releasing it does
    // nothing.
    AssetLease lease(handle);
    loadHandler = handle;
    if (!source) {
        Log::LogErrorFormat("TemplateLoader", "Missing template: {0} {1}", assetBundle, assetName);
        return nullptr;
    }
    const Ref<SceneObject> instance = Engine::Instantiate(*source);
    if (instance) {
        instance->AddComponent<TemplateLoader>().loadHandler_ = std::move(lease);
    }
    return instance;
}

} // namespace Quarlow::Assets
