/*
 * Registers this folder's components with the engine in two calls, one for those directly in
 * `Quarlow` and one for the image loaders in its nested namespaces.
 */
#include "app/extras/registration.h"

#include "app/extras/check_time_skill_animation.h"
#include "app/extras/frame_rate.h"
#include "app/extras/images/external_image_loader.h"
#include "app/extras/images/http_image_loader.h"
#include "app/extras/screen_shot_helper.h"
#include "app/extras/ui_back_switch.h"

namespace Quarlow {

void RegisterToolTypes() {
    Engine::RegisterType<CheckTimeSkillAnimation, FrameRate, ScreenShot, UIBackSwitch>();
    Engine::RegisterType<G7::Platform::HttpImageLoader, Tools::ExternalImageLoader>();
}

} // namespace Quarlow
