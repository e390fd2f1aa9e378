/*
 * Registers the common driver base together with the two drivers that are declared on top of it.
 */
#include "dungeon/drivers/registration.h"

#include "dungeon/drivers/dungeon_generator.h"
#include "dungeon/drivers/gen_dungeon_test.h"

namespace Quarlow {

void RegisterDungeonDriverTypes() {
    using namespace G7::Scene;
    Engine::RegisterType<DungeonDriver, DungeonGenerator, GenDungeonTest>();
}

} // namespace Quarlow
