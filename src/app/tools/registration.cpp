#include "app/tools/registration.h"

#include "app/tools/screen_shot_helper.h"

namespace Quarlow {

void RegisterToolTypes() {
    Engine::RegisterType<ScreenShot>();
}

} // namespace Quarlow
