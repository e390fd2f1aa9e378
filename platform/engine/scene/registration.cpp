/*
 * Registers the scene types by handing the call to `RegisterObjectTypes`.
 */
#include "engine/scene/registration.h"

#include "engine/scene/world.h"

namespace Engine {

void RegisterSceneTypes() {
    RegisterObjectTypes();
}

} // namespace Engine
