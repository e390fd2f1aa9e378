/*
 * Makes three driver classes known to the scripts under their dotted names, with `restart` called
 * on a driver object and `RemoveEnemy` on the generator and test classes themselves.
 */
#include "dungeon/drivers/dungeon_generator.h"
#include "dungeon/drivers/gen_dungeon_test.h"
#include "dungeon/drivers/registration.h"
#include "lua/registry.h"

namespace Quarlow {

void BindDungeonDrivers(Scripting::Registry& registry) {
    using namespace G7::Scene;
    registry.Class<DungeonDriver>("Quarlow.G7.Scene.DungeonDriver")
        .Method<&DungeonDriver::restart>("restart");
    registry.Class<DungeonGenerator>("Quarlow.G7.Scene.DungeonGenerator")
        .Static<&DungeonGenerator::RemoveEnemy>("RemoveEnemy");
    registry.Class<GenDungeonTest>("Quarlow.G7.Scene.GenDungeonTest")
        .Static<&GenDungeonTest::RemoveEnemy>("RemoveEnemy");
}

} // namespace Quarlow
