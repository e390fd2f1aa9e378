/*
 * Registers the tool types with the engine, so that it knows them by type; the share helper isn't
 * among them, as it is only bound to Lua in `BindTools`.
 */
#include "app/tools/registration.h"

#include "app/tools/check_time_skill_animation.h"
#include "app/tools/frame_rate.h"
#include "app/tools/images/external_image_loader.h"
#include "app/tools/images/http_image_loader.h"
#include "app/tools/screen_shot_helper.h"
#include "app/tools/ui_back_switch.h"

namespace Quarlow {

void RegisterToolTypes() {
    Engine::RegisterType<CheckTimeSkillAnimation, FrameRate, ScreenShot, UIBackSwitch>();
    Engine::RegisterType<G7::Platform::HttpImageLoader, Tools::ExternalImageLoader>();
}

} // namespace Quarlow
