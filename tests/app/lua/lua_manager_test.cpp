/*
 * Runs the Lua host end to end: finding modules in the mounted package, starting nested
 * environments, passing engine events to Lua delegates, and running and ending worker threads.
 * Tests write their modules first and then call Start, which mounts them and runs the main module.
 * After that they drive the host through RunLua, stepped frames or direct LuaManager calls, and
 * read the outcome back from Lua globals or the logs. Shutdown is part of what is tested, so some
 * tests stop the engine or the manager themselves.
 */
#include "app/lua/lua_manager.h"
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"
#include "support/client/client_test.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Quarlow::Lua {
namespace {

using Scripting::LuaError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LuaHost : public Testing::ClientTest {
protected:
    // Puts LuaManager and the pipe library into globals, followed by the caller's code, as the
    // main module. Mounting comes before Init, because Init runs that module from the package. An
    // error in the caller's code leaves here as a LuaError.
    void Start(std::string_view startModule) {
        WriteContent("luacode/luamaininit.lua",
                     "LuaManager, pipes = Quarlow.Lua.LuaManager, require 'threadsafepipe' " +
                         std::string(startModule));
        MountContent();
        StartLuaHooks();
        LuaManager::Init();
    }
};

TEST_F(LuaHost, ModulesAndConfigurationComeFromTheMainPackage) {
    // Before the mount there is no package to search, and that has its own message instead of "not
    // found".
    EXPECT_THAT([this] { RunLua("require 'game.rules'"); },
                ThrowsMessage<LuaError>(HasSubstr("not mounted")));
    WriteContent("luacode/game/rules.lua", "return { lives = 3 }");
    WriteContent("luacode/empty.lua", "");
    WriteContent("luacode/it's.lua", "lives = 9");
    // The explicit length of 3 keeps the zero byte and the "b" after it, which a plain literal
    // would lose.
    WriteContent("cfg/items.v2.bin", std::string("a\0b", 3));
    Start("lives = require('game.rules').lives");

    // An empty module file exists and yet cannot be required. Configuration is found by its full
    // name, extension included. The module "it's" sets lives to 9 in its own environment, so lives
    // stays 3 here. The last name holds a quote and Lua code, and has to be taken as a mere name
    // that matches no module.
    RunLua(R"(
        assert(LuaManager.IsLuaFileExist("game.rules") and not LuaManager.IsLuaFileExist("game"))
        assert(LuaManager.IsLuaFileExist("empty") and select(2, pcall(require, "empty")):find("not found"))
        local GetCfgFile = Quarlow.Lua.CfgStaticFunction.GetCfgFile
        assert(GetCfgFile("items.v2.bin") == "a\0b" and GetCfgFile("items") == nil)
        assert(type(LuaManager.NewLuaState("it's")) == "userdata" and lives == 3)
        assert(not pcall(LuaManager.NewLuaState, "game.rules' os.exit(3) --")))");
}

TEST_F(LuaHost, EnvironmentsThatModulesStartInsideEachOtherNestABoundedDepth) {
    // Each environment has Lua's own bound on the calls within it; one started by a module that is still
    // being required nests on the same call stack, so that a chain of them is refused, never overflowing it.
    WriteContent("luacode/chain.lua", "Quarlow.Lua.LuaManager.NewLuaState('chain')");
    // NewThread runs the module's body before it returns, so a module that starts itself this way
    // nests just as NewLuaState does.
    WriteContent("luacode/spawner.lua", "Quarlow.Lua.LuaManager.NewThread('spawner', 0, 0)");
    WriteContent("luacode/three.lua", "Quarlow.Lua.LuaManager.NewLuaState 'two'");
    WriteContent("luacode/two.lua", "Quarlow.Lua.LuaManager.NewLuaState 'one'");
    WriteContent("luacode/one.lua", "one = true");
    Start("");
    for (const char* call : {"LuaManager.NewLuaState 'chain'", "LuaManager.NewThread('spawner', 0, 0)"}) {
        EXPECT_THAT([&] { RunLua(call); },
                    ThrowsMessage<LuaError>(
                        HasSubstr("environments started inside one another nest at most 16 deep")))
            << call;
    }
    // Three levels are well within the bound of 16. They pass after the two refused chains, and
    // pass again, which shows that the depth is counted back down after both failure and success.
    EXPECT_NO_THROW(RunLua("LuaManager.NewLuaState 'three'"));
    EXPECT_NO_THROW(RunLua("LuaManager.NewLuaState 'three'"));
}

TEST_F(LuaHost, NoModuleComesFromTheWorkingFolder) {
    // Lua's usual search paths include the working folder, where these two files would match
    // "stray". The exact message below proves that nothing besides the preload table and the
    // package was searched.
    data.Write("stray.lua", "stray = true");
    data.Write("stray.so", "not a library");
    std::filesystem::current_path(data.Path());
    Start("");

    for (const char* call :
         {"require 'stray'", "LuaManager.NewLuaState 'stray'", "LuaManager.NewThread('stray', 0, 0)"}) {
        EXPECT_THAT(
            [&] { RunLua(call); },
            ThrowsMessage<LuaError>(HasSubstr("module 'stray' not found:\n\tno field package.preload['stray']"
                                              "\n\tno file \"luacode/stray.lua\" in the package \"main\"\n")))
            << call;
    }
    EXPECT_FALSE(RunLua<bool>("return stray"));
}

TEST_F(LuaHost, AFailedStartModuleLeavesTheEnvironment) {
    // Both calls come before there is an environment and have to cope with that. The pause is
    // still logged.
    LuaManager::OnApplicationPause(true);
    LuaManager::OnDestroy();
    EXPECT_TRUE(appLog.Has("LuaManager applicationPause: True"));
    EXPECT_EQ(LuaManager::LuaEnv(), nullptr);

    // The global is set ahead of the error, so reading it afterwards shows that the environment
    // outlives its failed main module.
    EXPECT_THROW(Start("reached = true error('broken')"), LuaError);
    EXPECT_TRUE(LuaManager::RequireLuaEnv().Global<bool>("reached"));
}

TEST_F(LuaHost, EveryHookReachesLua) {
    Start(R"(
        heard = {}
        for _, name in ipairs { "FixedUpdate", "Update", "LateUpdate", "Destroy", "OnApplicationFocus",
                "OnApplicationPause", "OnCharacterMove", "OnDirectionChange", "OnNavMeshBuildFinish", "OnCollision" } do
            LuaManager["SetLua" .. name .. "Delegate"](function(...)
                local line = name
                for _, value in ipairs { ... } do
                    line = line .. " " .. (type(value) == "number" and ("%.2f"):format(value) or tostring(value))
                end
                heard[#heard + 1] = line
            end)
        end)");
    // The C++ callback appends to the same list as the delegates, so its place in the order is
    // checked too.
    LuaManager::BindCloseUpdateDialogEvent([this] { RunLua("heard[#heard + 1] = 'closed'"); });

    // At a time scale of 2, the step of 0.02 s becomes 0.04 s of game time. That makes room for
    // two fixed updates, and Update hears 0.04 along with the unscaled 0.02.
    RunLua("Engine.Time.timeScale = 2 LuaManager.CloseUpdateDialog() LuaManager.OnCollision('trap')");
    Step();
    Engine::FrameLoop::AnnounceFocus(false);
    Engine::SetPaused(true);
    LuaManager::OnCharacterMove(1.5F, -2);
    // Lua receives the direction as a plain number, which the recorder's format prints as 7.00.
    LuaManager::OnDirectionChange(DirectionState::Left);
    LuaManager::OnNavMeshBuildFinish();
    StopEngine();

    EXPECT_THAT(RunLua<std::vector<std::string>>("return heard"),
                ElementsAre("closed", "OnCollision trap", "FixedUpdate", "FixedUpdate", "Update 0.04 0.02",
                            "LateUpdate 0.04 0.02", "OnApplicationFocus false", "OnApplicationPause true",
                            "OnCharacterMove 1.50 -2.00", "OnDirectionChange 7.00", "OnNavMeshBuildFinish",
                            "Destroy"));
}

TEST_F(LuaHost, ADelegateMayComeFromACoroutineReplaceItselfAndRaise) {
    Start(R"(
        coroutine.wrap(function()
            LuaManager.SetLuaUpdateDelegate(function()
                LuaManager.SetLuaUpdateDelegate(function()
                    LuaManager.SetLuaUpdateDelegate(nil)
                    error("second")
                end)
                collectgarbage()
                survived = true
            end)
        end)())");
    // The coroutine that set the delegate has finished and can be collected here. The delegate
    // must not depend on it.
    LuaManager::FullGc();
    // The first frame replaces the running delegate and collects garbage while it still runs. The
    // second clears the delegate and raises. The third finds none, so exactly one error is logged.
    Step(3);
    EXPECT_TRUE(RunLua<bool>("return survived"));
    EXPECT_THAT(engineLog.TakeErrors(), ElementsAre(HasSubstr("second")));
}

TEST_F(LuaHost, AWorkerEchoesUntilTheDestroyDelegateEndsIt) {
    WriteContent("luacode/broken.lua", "error('no good')");
    WriteContent("luacode/idle.lua", "return true");
    WriteContent("luacode/failing.lua", "function update() error('unheard') end");
    WriteContent("luacode/marks.lua", "return '!'");
    // The body runs on the thread that calls NewThread, and update on the worker's own, which the
    // differing ids show. The worker can require modules but may not set delegates.
    WriteContent("luacode/echo.lua", R"(
        local pipes, thread, LuaManager = require "threadsafepipe", require "thread", Quarlow.Lua.LuaManager
        local loader = thread.id()
        function update(requests, answers)
            assert(thread.id() ~= loader and LuaManager.IsLuaFileExist("marks") and LuaManager.GetSystemType() == 2)
            assert(not pcall(LuaManager.SetLuaUpdateDelegate, print))
            for message in function() return pipes.pop(requests) end do
                if message == "stop" then break end
                pipes.push(answers, message .. require "marks")
            end
            pipes.push(answers, "stopped")
        end)");
    // An error in a module's body is raised from NewThread itself, as for "broken". The one in the
    // update function of "failing" must not disturb the others.
    Start(R"(
        requests, answers = pipes.create(), pipes.create()
        assert(select(2, pcall(LuaManager.NewThread, "broken", requests, answers)):find("no good"))
        for _, name in ipairs { "idle", "failing", "echo" } do LuaManager.NewThread(name, requests, answers) end
        LuaManager.SetLuaDestroyDelegate(function() pipes.push(requests, "stop") end))");

    // The answers have to come back in order, as "1!" to "100!". The wait of 60 keeps a dead
    // worker from blocking the test for good.
    RunLua(R"(
        for i = 1, 100 do pipes.push(requests, i) end
        for i = 1, 100 do assert(pipes.pop(answers, 60) == i .. "!") end)");
    LuaManager::OnDestroy();
    // Popping without a wait succeeds only if OnDestroy returned after the worker had finished.
    RunLua("assert(pipes.pop(answers, 0) == 'stopped')");
}

TEST_F(LuaHost, WorkersAreAbortedWhenTheDestroyDelegateRaises) {
    WriteContent("luacode/waiting.lua", "function update(pipe) require('threadsafepipe').pop(pipe) end");
    WriteContent("luacode/sleeping.lua", "function update() require('thread').sleep(math.huge) end");
    // The endless pcall catches whatever is raised inside it, so a single error raised into the
    // worker would not end this one.
    WriteContent("luacode/stubborn.lua",
                 "function update() while true do pcall(function() while true do end end) end end");
    Start(R"(
        pipe = pipes.create()
        for _, name in ipairs { "waiting", "sleeping", "stubborn" } do LuaManager.NewThread(name, pipe, pipe) end
        LuaManager.SetLuaDestroyDelegate(function() error("too early") end))");

    // The delegate raises before it could tell the workers to end, yet this has to return with all
    // three stopped. The pipe then refuses new messages.
    StopEngine();
    EXPECT_TRUE(engineLog.TakeError("too early"));
    RunLua("assert(not pipes.push(pipe, 1))");
}

} // namespace
} // namespace Quarlow::Lua
