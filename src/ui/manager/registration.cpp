/*
 * Registers the manager module's components with the engine in two calls: user data, templates,
 * masks and frames first, then the components that order a window group.
 */
#include "ui/manager/registration.h"

#include "ui/manager/auto_render.h"
#include "ui/manager/frame_data.h"
#include "ui/manager/renderer_auto_sort.h"
#include "ui/manager/ui_template_asset_handler.h"
#include "ui/manager/user_data_behaviour.h"
#include "ui/manager/window_mask.h"

namespace Quarlow::UI {

void RegisterManagerTypes() {
    Engine::RegisterType<UserDataBehaviour, UITemplateAssetHandler, WindowMask, FrameDataBehaviour,
                         FrameMargin>();
    Engine::RegisterType<AutoRender, IAutoSort, UIEffectAutoSort, UIMeshAutoSort, UIModelAutoSort>();
}

} // namespace Quarlow::UI
