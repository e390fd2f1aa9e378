/*
 * Keeps a dungeon's events on the component but its battle callback in one shared holder, and
 * forwards jump points and battles to global functions of the Lua environment.
 */
#include "dungeon/actor/interactive_test.h"

#include "app/lua/lua_manager.h"
#include "base/immortal.h"
#include "base/parse.h"
#include "engine/scene/declaration.h"

namespace Quarlow::G7::Scene {
namespace {

struct Shared {
    InteractiveTest::BattleEndCallback callback;
};

} // namespace

Description<InteractiveTest> InteractiveTest::Describe() {
    return Engine::Declare<InteractiveTest, Component>("Quarlow.G7.Scene.InteractiveTest");
}

void InteractiveTest::LoadFromMemory(Map::EventMap map, BattleEndCallback callback) {
    eventMap_ = std::move(map);
    // A load on one instance replaces the callback for the others too.
    Immortal<Shared>().callback = std::move(callback);
}

const InteractiveTest::BattleEndCallback& InteractiveTest::Callback() {
    // Until the first load this is an empty function, and calling it throws
    // `std::bad_function_call`.
    return Immortal<Shared>().callback;
}

void InteractiveTest::AddJumpPoint(int x, int y) {
    Lua::LuaManager::RequireLuaEnv().CallGlobal("EventManager.Temp.AddJumpPoint", x, y);
}

void InteractiveTest::AddDynamicLuaBattleEvent(Vector2Int cell, std::string_view battleId) {
    Lua::LuaManager::RequireLuaEnv().CallGlobal("EventManager.Temp.AddDynamicEnemyBattleEvent", cell.x,
                                                cell.y, Parse<std::int64_t>(battleId));
}

} // namespace Quarlow::G7::Scene
