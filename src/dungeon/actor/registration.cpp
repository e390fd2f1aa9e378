/*
 * Registers the dungeon actor's two component types with the engine in one call.
 */
#include "dungeon/actor/registration.h"

#include "dungeon/actor/interactive_test.h"
#include "dungeon/actor/walking_test.h"

namespace Quarlow {

void RegisterDungeonActorTypes() {
    Engine::RegisterType<G7::Scene::InteractiveTest, G7::Scene::WalkingTest>();
}

} // namespace Quarlow
