/*
 * Registers the touch receiver's component type with the engine.
 */
#include "ui/input/registration.h"

#include "ui/input/touch_event_behaviour.h"

namespace Quarlow::UI {

void RegisterInputTypes() {
    Engine::RegisterType<TouchEventBehaviour>();
}

} // namespace Quarlow::UI
