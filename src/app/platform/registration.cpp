/*
 * Makes the platform folder's four types known to the engine; the client's module table calls this
 * through the folder's row.
 */
#include "app/platform/registration.h"

#include "app/platform/deep_link.h"
#include "app/platform/platform_call_back.h"
#include "app/platform/sdk/screenshot_routine.h"
#include "app/platform/sdk/sv_sdk_call_back.h"

namespace Quarlow {

void RegisterPlatformTypes() {
    Engine::RegisterType<DeepLink>();
    Engine::RegisterType<PlatformCallBack>();
    Engine::RegisterType<RoutineStub>();
    Engine::RegisterType<SvSDKCallBack>();
}

} // namespace Quarlow
