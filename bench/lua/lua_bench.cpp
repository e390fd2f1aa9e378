/*
 * Times calls between C++ and Lua through the script bindings, each against the same work done by
 * hand with the Lua C API, or against a bare Lua state. For calls from Lua, the bound and the
 * hand-written functions stand behind the same global names, so both forms run the same loop text.
 * `main` has to claim the main thread first, since the hand-written checks raise an error on other
 * threads.
 */
#include "base/async/main_thread.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "lua/environment.h"
#include "lua/registry.h"
#include "script/engine/registration.h"
#include "support/allocation_counter.h"
#include "support/ratio.h"

#include <lua.hpp>
#include <new>

namespace {

using namespace Engine;
using namespace Scripting;

constexpr int kCallsPerRun = 1000;
constexpr const char* kHandleType = "Handle";

/// Checks what the binder checks: the thread, the type, nil, and that the object lives.
Ref<SceneObject> CheckObject(lua_State* state) {
    if (!MainThread::IsCurrent()) {
        luaL_error(state, "not on the main thread");
    }
    // A nil or missing argument gives a null reference, which the callers must test, while a value
    // of another type raises an error in `luaL_checkudata`.
    return lua_isnoneornil(state, 1)
               ? nullptr
               : *static_cast<Ref<SceneObject>*>(luaL_checkudata(state, 1, kHandleType));
}

float CheckFloat(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TNUMBER);
    return static_cast<float>(lua_tonumber(state, index));
}

int HandWrittenSet(lua_State* state) {
    const Ref<SceneObject> object = CheckObject(state);
    // Braces evaluate from left to right, so the first wrong argument is the one reported, and the
    // three are checked even when the object is nil.
    const Vector3 position{CheckFloat(state, 2), CheckFloat(state, 3), CheckFloat(state, 4)};
    if (object) {
        object->GetTransform().SetPosition(position);
    }
    return 0;
}

int HandWrittenGet(lua_State* state) {
    const Ref<SceneObject> object = CheckObject(state);
    const Vector3 position = object ? object->GetTransform().Position() : Vector3();
    lua_pushnumber(state, position.x);
    lua_pushnumber(state, position.y);
    lua_pushnumber(state, position.z);
    // In `set(object, get(object))` the inner call comes last among the arguments, so Lua passes
    // on all three results and `set` receives four arguments.
    return 3;
}

const Registry& Bindings() {
    static Registry registry;
    // Only the first call fills the registry: after that it has classes, and later environments
    // share it.
    if (registry.Classes().empty()) {
        Quarlow::Lua::BindTransformFunctions(registry);
        for (int i = 0; i < 200; ++i) {
            registry.Class("Game.Class" + std::to_string(i)).Static("Run", [] {});
        }
    }
    return registry;
}

/// `loop` sees `set`, `get` and `object`, in bound or in hand-written form.
void CallFromLua(benchmark::State& run, bool bound, const std::string& loop) {
    Environment lua(Bindings());
    const Ref<SceneObject> object = SceneObject::Create();
    if (bound) {
        lua.SetGlobal("object", object);
        lua.Run("local T = Quarlow.Lua.TransformStaticFunctions set, get = T.SetPosition, T.GetPosition");
    } else {
        lua_State* state = lua.State();
        lua_register(state, "set", HandWrittenSet);
        lua_register(state, "get", HandWrittenGet);
        // Lua hands out raw memory, so the reference is constructed in place. The metatable
        // carries the name that `CheckObject` asks for; setting it pops it, which leaves the
        // userdata on top for `lua_setglobal`.
        new (lua_newuserdatauv(state, sizeof(object), 0)) Ref<SceneObject>(object);
        luaL_newmetatable(state, kHandleType);
        lua_setmetatable(state, -2);
        lua_setglobal(state, "object");
    }
    // The locals spare the loop a lookup of globals at each call, and `...` is the count given to
    // `calls`, so one benchmark iteration makes 1000 passes.
    const LuaFunction calls =
        lua.Load("local set, get, object = set, get, object for i = 1, ... do " + loop + " end");
    for (auto _ : run) {
        calls(kCallsPerRun);
    }
    const Testing::AllocationCounter allocations;
    calls(kCallsPerRun);
    run.counters["allocations"] = static_cast<double>(allocations.Count());
    DestroyWorld();
}

BENCHMARK_CAPTURE(CallFromLua, BoundSet, true, "set(object, i, 2.5, 3.5)");
BENCHMARK_CAPTURE(CallFromLua, HandWrittenSet, false, "set(object, i, 2.5, 3.5)");
BENCHMARK_CAPTURE(CallFromLua, BoundPair, true, "set(object, get(object))");
BENCHMARK_CAPTURE(CallFromLua, HandWrittenPair, false, "set(object, get(object))");

constexpr const char* kUpdate = "local time = 0 return function(delta, unscaled) time = time + delta end";

void CallIntoLua(benchmark::State& run) {
    Environment lua(Bindings());
    const auto update = lua.Run<LuaFunction>(kUpdate);
    for (auto _ : run) {
        update(0.02F, 0.02F);
    }
}
BENCHMARK(CallIntoLua);

int Traceback(lua_State* state) {
    // Level 1 leaves this handler itself out of the trace.
    luaL_traceback(state, state, lua_tostring(state, 1), 1);
    return 1;
}

void ProtectedCall(benchmark::State& run) {
    Environment lua(Bindings());
    lua_State* state = lua.State();
    lua.Run<LuaFunction>(kUpdate).Push(state);
    const int update = luaL_ref(state, LUA_REGISTRYINDEX);
    for (auto _ : run) {
        lua_pushcfunction(state, Traceback);
        lua_rawgeti(state, LUA_REGISTRYINDEX, update);
        lua_pushnumber(state, 0.02F);
        lua_pushnumber(state, 0.02F);
        // The stack holds the handler, the function and two numbers, so the handler is at -4. A
        // successful call removes the other three, which leaves the handler for the `lua_pop`
        // below.
        if (lua_pcall(state, 2, 0, -4) != LUA_OK) {
            run.SkipWithError("the call failed");
        }
        lua_pop(state, 1);
    }
}
BENCHMARK(ProtectedCall);

void NewEnvironment(benchmark::State& run) {
    for (auto _ : run) {
        const Environment lua(Bindings());
    }
}
BENCHMARK(NewEnvironment);

void NewState(benchmark::State& run) {
    for (auto _ : run) {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        lua_close(state);
    }
}
BENCHMARK(NewState);

} // namespace

int main(int argc, char** argv) {
    Base::MainThread::Claim();
    return Bench::Run(argc, argv,
                      {{"Lua to C++: an object and three floats", "CallFromLua/BoundSet",
                        "CallFromLua/HandWrittenSet", 1.2},
                       {"Lua to C++: SetPosition and the overloaded GetPosition", "CallFromLua/BoundPair",
                        "CallFromLua/HandWrittenPair", 1.3},
                       {"C++ to Lua: two floats", "CallIntoLua", "ProtectedCall", 1.2},
                       {"a new environment with 200 classes", "NewEnvironment", "NewState", 1.5}});
}
