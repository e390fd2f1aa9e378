/*
 * Declares the component that holds a window template's asset lease to the scene engine.
 */
#include "ui/manager/ui_template_asset_handler.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<UITemplateAssetHandler> UITemplateAssetHandler::Describe() {
    return Engine::Declare<UITemplateAssetHandler, Component>("Quarlow.UITemplateAssetHandler");
}

} // namespace Quarlow
