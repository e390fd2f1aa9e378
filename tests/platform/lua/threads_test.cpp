/*
 * Checks the rules for using an environment away from the main thread: what a worker may call,
 * what another thread may do with a function, and how one thread stops a script on another.
 * Environments are prepared on the main thread and released with `DetachFromThread` before a
 * worker takes over.
 */
#include "platform/lua/script_fixture.h"

#include <latch>
#include <thread>

namespace Scripting {
namespace {

using Threads = ScriptFixture;

TEST_F(Threads, WorkersRunSideBySideAndReachOnlyThreadSafeMembers) {
    // `Unsafe` is registered before `ThreadSafe()` and stays tied to the main thread; `Twice`
    // comes after it and may run anywhere.
    registry.Class("T").Static("Unsafe", [] {}).ThreadSafe().Static("Twice", [](int value) {
        return value * 2;
    });
    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i) {
        auto lua = std::make_unique<Environment>(registry);
        // The call at the top of the chunk succeeds because the chunk runs here. The same call
        // inside `update` runs on the worker and has to fail.
        lua->Run(R"(
            T.Unsafe()
            function update(value)
                assert(select(2, pcall(T.Unsafe)):find('main thread'))
                return T.Twice(value)
            end
        )");
        lua->DetachFromThread();
        workers.emplace_back(
            [i, lua = std::move(lua)] { EXPECT_EQ(lua->CallGlobal<int>("update", i), i * 2); });
    }
}

TEST_F(Threads, OtherThreadsMayDropAFunctionButNotCallIt) {
    std::vector<LuaFunction> functions;
    for (int i = 0; i < 200; ++i) {
        functions.push_back(Lua().Load("return 1"));
    }
    std::thread other([functions = std::move(functions)]() mutable {
        EXPECT_THROW(functions.front()(), Base::InvalidOperation);
        functions.clear();
    });
    // The count reaches 0 only after the other thread has dropped its 200 functions. Running
    // scripts meanwhile makes those drops overlap with the owner's use of the state.
    while (Lua().ReferenceCount() > 0) {
        Lua().Run("local garbage = {}");
    }
    other.join();
}

TEST_F(Threads, AnInterruptEndsAScriptThatCatchesEverything) {
    std::latch spinning(1);
    Lua().AllowInterrupts();
    Lua().SetGlobal("Started", std::function([&] { spinning.count_down(); }));
    Lua().DetachFromThread();
    // One interrupt has to end two endless loops: the first sits in a coroutine, whose `resume`
    // turns the error into a result, and the second starts right after it. Being caught by `pcall`
    // or `resume` must therefore not use the interrupt up.
    std::jthread worker([&] {
        ExpectFailures({{R"(
            local function spin() while true do pcall(function() while true do end end) end end
            coroutine.resume(coroutine.create(function() Started(); spin() end))
            spin()
        )",
                         "interrupted"}});
    });
    // Without this wait the interrupt could arrive before the script has entered its coroutine.
    spinning.wait();
    Lua().Interrupt();
}

} // namespace
} // namespace Scripting
