/*
 * Finds which part of the UI holds an asset handle by searching the live tree below the UI root.
 * Inactive objects are searched too, as a hidden window still holds its assets.
 */
#include "ui/content/asset_bundle_helper.h"

#include "core/helpers/scene_object_helper.h"
#include "engine/scene/scene_object.h"
#include "ui/content/image_loader.h"
#include "ui/manager/ui_manager.h"
#include "ui/manager/ui_template_asset_handler.h"

namespace Quarlow::Common {

std::string AssetBundleHelper::GetObjectPathUseAB(Assets::LoadHandle handler) {
    SceneObject& root = *UI::UIManager::UIRoot();
    for (const auto image : root.GetComponentsInChildren<ImageLoader>(Inactive::Include)) {
        // An image can hold two handles, and either one counts. Images come before windows, and
        // the first match ends the search.
        if (image->SpriteLoadHandler() == handler || image->SpriteCachedHandler() == handler) {
            return SceneObjectHelper::GetTransformPath(image->Owner());
        }
    }
    for (const auto window : root.GetComponentsInChildren<UITemplateAssetHandler>(Inactive::Include)) {
        if (window->Handler() == handler) {
            return SceneObjectHelper::GetTransformPath(window->Owner());
        }
    }
    return "";
}

} // namespace Quarlow::Common
