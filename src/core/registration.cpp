/*
 * Registers the core's component type with the engine, and closes the logs at shutdown.
 */
#include "core/registration.h"

#include "core/events/base_event_component.h"
#include "core/log/log.h"

namespace Quarlow {

void RegisterCoreTypes() {
    Engine::RegisterType<Common::BaseEventComponent>();
}

void ShutDownCore() {
    Log::CloseAll();
}

} // namespace Quarlow
