/*
 * Keeps the Lua environments, the worker threads and the hook functions in one host for the whole
 * process, and routes the engine's events through it. Each event method ends in `CallDelegate`,
 * which finds the script's function by the number of its hook. `MakeEnvironment` gives an
 * environment its loader, and `Start` requires the first module of those beyond the main one. At
 * the end `OnDestroy` lets the scripts stop their workers and waits for them, while `AbortWorkers`
 * stops them by force.
 */
#include "app/lua/lua_manager.h"

#include "app/lua/lua_worker.h"
#include "app/lua/mirv_fs_helper.h"
#include "base/async/shutdown.h"
#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/log/log.h"
#include "engine/scene/time.h"
#include "lua/modules/pipes.h"

#include <array>
#include <deque>
#include <memory>

namespace Quarlow::Lua {
namespace {

using Hook = LuaManager::Hook;
using Base::ShutdownStage;
using Scripting::Environment;

struct Host {
    std::unique_ptr<Environment> luaEnv;
    // Those made by `NewLuaState`. They stay here because its caller holds only the bare state,
    // which the environment owns.
    std::vector<std::unique_ptr<Environment>> luaEnvs;
    std::deque<LuaWorker> workers; ///< In the order of their start.
    // Indexed by the number of the hook. `FixedUpdate` is 0 and `Collision` 9, so `Count` is 10,
    // the number of slots; a new hook has to go before `Count`.
    std::array<LuaFunction, static_cast<std::size_t>(Hook::Count)> delegates;
    std::function<void()> closeUpdateDialogEvent;
    /// Environments being started now, each by a module of the one before.
    int starting = 0;
};

Host& TheHost() {
    return Immortal<Host>();
}

LuaFunction& DelegateOf(Hook hook) {
    return At(TheHost().delegates, static_cast<int>(hook));
}

// An event is dropped, not kept for later, while its hook has no function or the main environment
// is not made. The engine may therefore send events before Lua has started.
template <class... Arguments>
void CallDelegate(Hook hook, const Arguments&... arguments) {
    if (const LuaFunction& function = DelegateOf(hook); function && TheHost().luaEnv) {
        function(arguments...);
    }
}

// Turns a module's name into a path: `ui.login` becomes `ui/login.lua`.
std::string ModulePath(std::string_view moduleName) {
    return Replace(moduleName, ".", "/") + ".lua";
}

std::unique_ptr<Environment> MakeEnvironment() {
    auto lua = std::make_unique<Environment>();
    // The first function gives the module's text, or nothing if there is none; the second names
    // the place that was searched, for the message about a module not found.
    lua->AddLoader(
        [](const std::string& moduleName) { return MirvFSHelper::ReadLua(ModulePath(moduleName)); },
        [](const std::string& moduleName) {
            return Format("file {0:q} in the package \"main\"",
                          MirvFSHelper::LuaPath(ModulePath(moduleName)));
        });
    return lua;
}

// May run twice over the same workers, first from `OnDestroy` and later from `AbortWorkers`,
// because `Join` passes over a thread that has already been joined.
void JoinWorkers() {
    for (LuaWorker& worker : TheHost().workers) {
        const ShutdownStage stage(Format("the Lua worker {0:q}", worker.ModuleName()));
        worker.Join();
    }
}

/// Requires the module in a new environment. Lua bounds the calls within one environment, but not an
/// environment that a module starts while it is itself being required: that one runs on the same call stack,
/// so that the depth of such a chain is bounded here.
void Start(Environment& lua, const std::string& fileName) {
    constexpr int kMaxNested = 16;
    int& starting = TheHost().starting;
    // The count is tested before it goes up: at 15 the sixteenth environment still starts, at 16
    // the next one raises.
    if (starting >= kMaxNested) {
        throw InvalidOperation(
            Format("{0:q} is not required: environments started inside one another nest at most {1} deep",
                   fileName, kMaxNested));
    }
    ++starting;
    // Counts down also when `Require` raises; otherwise failed starts would use up the limit for
    // good.
    const Base::ScopeExit done([&starting] { --starting; });
    lua.Require(fileName);
}

} // namespace

void LuaManager::Init() {
    // The environment is in the host before the module runs, so `LuaEnv()` already finds it while
    // the module loads.
    CreateLuaEnv().Run("require 'luamaininit'", "chunk");
}

Environment& LuaManager::CreateLuaEnv() {
    std::unique_ptr<Environment>& luaEnv = TheHost().luaEnv;
    if (!luaEnv) {
        luaEnv = MakeEnvironment();
    }
    return *luaEnv;
}

Environment* LuaManager::LuaEnv() {
    return TheHost().luaEnv.get();
}

Environment& LuaManager::RequireLuaEnv() {
    if (!LuaEnv()) {
        throw NullReference("Lua has not been started");
    }
    return *LuaEnv();
}

void LuaManager::FullGc() {
    if (Environment* lua = LuaEnv()) {
        lua->FullGc();
    }
}

void LuaManager::OnDestroy() {
    if (!LuaEnv()) {
        return;
    }
    try {
        const ShutdownStage stage("the Lua destroy function");
        CallDelegate(Hook::Destroy);
    } catch (...) {
        // The workers are joined before the error goes on, so the caller gets the destroy
        // function's own error with no worker left running.
        AbortWorkers();
        throw;
    }
    JoinWorkers();
}

// The pipes are closed and every worker is interrupted before the first join. With interrupt and
// join in one loop, later workers would run on while an earlier one is waited for.
void LuaManager::AbortWorkers() {
    Scripting::Pipes::CloseAll();
    for (LuaWorker& worker : TheHost().workers) {
        worker.Interrupt();
    }
    JoinWorkers();
}

void LuaManager::SetDelegate(Hook hook, LuaFunction function) {
    DelegateOf(hook) = std::move(function);
}

void LuaManager::OnFixedUpdate() {
    CallDelegate(Hook::FixedUpdate);
}

void LuaManager::OnUpdate() {
    CallDelegate(Hook::Update, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void LuaManager::OnLateUpdate() {
    CallDelegate(Hook::LateUpdate, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void LuaManager::OnApplicationFocus(bool focused) {
    CallDelegate(Hook::ApplicationFocus, focused);
}

void LuaManager::OnApplicationPause(bool paused) {
    Log::LogInfo("LuaManager applicationPause", paused);
    CallDelegate(Hook::ApplicationPause, paused);
}

void LuaManager::OnCharacterMove(float x, float y) {
    CallDelegate(Hook::CharacterMove, x, y);
}

void LuaManager::OnDirectionChange(DirectionState direction) {
    CallDelegate(Hook::DirectionChange, direction);
}

void LuaManager::OnNavMeshBuildFinish() {
    CallDelegate(Hook::NavMeshBuildFinish);
}

// Scripts can call this too, through the binding of the same name, and so reach the function set
// for the hook.
void LuaManager::OnCollision(std::string_view id) {
    CallDelegate(Hook::Collision, id);
}

void LuaManager::BindCloseUpdateDialogEvent(std::function<void()> close) {
    TheHost().closeUpdateDialogEvent = std::move(close);
}

void LuaManager::CloseUpdateDialog() {
    // The function is copied out of the host, so that it stays alive even if the call binds
    // another one in its place.
    if (const std::function<void()> close = TheHost().closeUpdateDialogEvent) {
        close();
    }
}

void LuaManager::NewThread(const std::string& fileName, int pipe1, int pipe2) {
    std::unique_ptr<Environment> lua = MakeEnvironment();
    // Comes before the module runs and the worker is made, as `LuaWorker` takes only an
    // environment that allows interrupts.
    lua->AllowInterrupts();
    Start(*lua, fileName);
    // Until here the environment belongs to this call, so it is freed if the module raises. The
    // worker's constructor starts the thread and waits until it has taken the environment over.
    TheHost().workers.emplace_back(fileName, std::move(lua), pipe1, pipe2);
}

lua_State* LuaManager::NewLuaState(const std::string& fileName) {
    // The reference is to the environment itself, not to its place in the vector. It stays valid
    // when the module calls `NewLuaState` in turn and the vector grows.
    Environment& lua = *TheHost().luaEnvs.emplace_back(MakeEnvironment());
    Start(lua, fileName);
    return lua.State();
}

bool LuaManager::IsLuaFileExist(const std::string& fileName) {
    return MirvFSHelper::LuaExists(ModulePath(fileName));
}

} // namespace Quarlow::Lua
