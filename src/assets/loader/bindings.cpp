/*
 * Registers the template loader and the bundle debug records with the script registry, under the
 * dotted names that scripts use.
 */
#include "assets/loader/registration.h"

#include "assets/loader/debug_info.h"
#include "assets/loader/template_loader.h"
#include "engine/scene/scene_object.h"
#include "lua/registry.h"

namespace Quarlow {

using Assets::AssetBundleDebugInfo;
using Assets::TemplateLoader;

void BindLoader(Scripting::Registry& registry) {
    registry.Class<TemplateLoader>("Quarlow.Assets.TemplateLoader")
        .Static<&TemplateLoader::LoadAndInstantiateTemplate>("LoadAndInstantiateTemplate");

    // The strings are the names scripts see, so a member can be renamed freely here, but changing
    // a string breaks the scripts that use it.
    registry.Class<AssetBundleDebugInfo>("Quarlow.Assets.AssetBundleDebugInfo")
        .Constructor<>()
        .Field<&AssetBundleDebugInfo::assetBundleName>("AssetBundleName")
        .Field<&AssetBundleDebugInfo::refCount>("RefCount")
        .Field<&AssetBundleDebugInfo::assetNames>("AssetNames")
        .Field<&AssetBundleDebugInfo::handers>("Handers");
    // Each construction makes a new empty vector behind a shared pointer, so several holders can
    // work on the same list.
    registry.Class("Quarlow.Assets.AssetBundleDebugInfoList").Constructor([] {
        return std::make_shared<std::vector<AssetBundleDebugInfo>>();
    });
}

} // namespace Quarlow
