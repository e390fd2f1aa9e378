/*
 * Exposes the grid walker to the scripts: its input as static functions, and two methods and the
 * step time on an instance.
 */
#include "dungeon/actor/registration.h"
#include "dungeon/actor/walking_test.h"
#include "lua/registry.h"

namespace Quarlow {

void BindDungeonActor(Scripting::Registry& registry) {
    using G7::Scene::WalkingTest;
    // The static functions need no walker, since they write the input that all walkers share.
    registry.Class<WalkingTest>("Quarlow.G7.Scene.WalkingTest")
        .Static<&WalkingTest::OnMouseButtonDown>("OnMouseButtonDown")
        .Static<&WalkingTest::OnMouseButtonDownDirect>("OnMouseButtonDownDirect")
        .Static<&WalkingTest::SetDirect>("SetDirect")
        .Method<&WalkingTest::UpdateBlockType>("UpdateBlockType")
        .Method<&WalkingTest::StopWalking>("StopWalking")
        .Field<&WalkingTest::TimePerCell>("TimePerCell");
    // Gives scripts the values that the two direction functions take.
    registry.Enum<WalkingTest::moveDirect>("Quarlow.G7.Scene.WalkingTest.moveDirect");
}

} // namespace Quarlow
