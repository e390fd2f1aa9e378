/*
 * Registers the platform layer's types with the engine in one call. A new component with its own
 * Describe gets its line here.
 */
#include "app/channel/registration.h"

#include "app/channel/deep_link.h"
#include "app/channel/platform_call_back.h"
#include "app/channel/sdk/screenshot_routine.h"
#include "app/channel/sdk/sv_sdk_call_back.h"

namespace Quarlow {

void RegisterPlatformTypes() {
    Engine::RegisterType<DeepLink>();
    Engine::RegisterType<PlatformCallBack>();
    Engine::RegisterType<RoutineStub>();
    Engine::RegisterType<SvSDKCallBack>();
}

} // namespace Quarlow
