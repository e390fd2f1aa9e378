#include "lua/environment.h"

#include "base/async/main_thread.h"
#include "engine/scene/system/application.h"
#include "lua/context.h"
#include "lua/dispatch.h"
#include "lua/metatables.h"
#include "lua/registry.h"

#include <cstdint>
#include <new>

namespace Scripting {
namespace {

/// Instructions between two looks at the interrupt flag.
constexpr int kInterruptPeriod = 1000;
constexpr const char* kRequire = "Scripting.require";
constexpr const char* kSearchers = "Scripting.searchers";

int NewWeakTable(lua_State* state) {
    lua_newtable(state);
    lua_createtable(state, 0, 1);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

int OpenBoundModule(lua_State* state) {
    return Guarded(state, nullptr, [state] {
        PushClassTable(state, Stack::ReadText(state, lua_upvalueindex(1)));
        return 1;
    });
}

void InstallRegistry(lua_State* state, const Registry& registry) {
    for (const std::string& root : registry.Roots()) {
        PushClassTable(state, root);
        lua_setglobal(state, root.c_str());
    }
    luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    for (const auto& [name, open] : registry.Modules()) {
        Stack::PushText(state, name);
        lua_pushcclosure(state, open ? open : OpenBoundModule, 1);
        lua_setfield(state, -2, name.c_str());
    }
    lua_pop(state, 1);
}

/// Keeps what the host needs of the package library out of the reach of scripts, which may replace globals.
/// Of the standard searchers only the first stays, which finds the built-in modules: the others would read
/// scripts and open native libraries along `package.path` and `package.cpath`, which begin at the working
/// folder, and which LUA_PATH and LUA_CPATH could set. `package.loadlib` would open any native library.
void ConfinePackageLibrary(lua_State* state) {
    lua_getglobal(state, "require");
    lua_setfield(state, LUA_REGISTRYINDEX, kRequire);
    lua_getglobal(state, LUA_LOADLIBNAME);
    lua_getfield(state, -1, "searchers");
    for (auto last = static_cast<lua_Integer>(lua_rawlen(state, -1)); last > 1; --last) {
        lua_pushnil(state);
        lua_rawseti(state, -2, last);
    }
    lua_setfield(state, LUA_REGISTRYINDEX, kSearchers);
    for (const char* path : {"path", "cpath"}) {
        lua_pushliteral(state, "");
        lua_setfield(state, -2, path);
    }
    lua_pushnil(state);
    lua_setfield(state, -2, "loadlib");
    lua_pop(state, 1);
}

/// `os.exit([code [, close]])`. Lua's own would end the process under the threads that still run, skipping
/// the shutdown; this one asks for the shutdown as `Engine.Application.Quit` does, and returns. The code
/// means what it means to Lua: none or true is 0, false is 1, an integer is itself.
int Exit(lua_State* state) {
    const std::int64_t status =
        lua_isboolean(state, 1) ? (lua_toboolean(state, 1) ? 0 : 1) : luaL_optinteger(state, 1, 0);
    Engine::Application::Quit(status);
    return 0;
}

void ReplaceExit(lua_State* state) {
    lua_getglobal(state, LUA_OSLIBNAME);
    lua_pushcfunction(state, Exit);
    lua_setfield(state, -2, "exit");
    lua_pop(state, 1);
}

void PushChunk(lua_State* state, std::string_view text, std::string_view name) {
    if (luaL_loadbuffer(state, text.data(), text.size(), ('@' + std::string(name)).c_str()) != LUA_OK) {
        throw LuaError(lua_tostring(state, -1));
    }
}

struct Searcher {
    Environment::Loader loader;
    Environment::Place place;
};

/// An entry of `package.searchers`: it gives the module's compiled chunk, or the reason why it has none.
int Search(lua_State* state, void* target) {
    const auto& searcher = *static_cast<const Searcher*>(target);
    const std::string name(Stack::ReadText(state, 1));
    if (const std::optional<std::string> text = searcher.loader(name)) {
        PushChunk(state, *text, name);
    } else {
        Stack::PushText(state, "no " + searcher.place(name));
    }
    return 1;
}

/// Once it fires it fires at every instruction, so a script that catches the error gets no further.
void CheckInterrupt(lua_State* state, lua_Debug*) {
    if (Context::Of(state).interrupted.load(std::memory_order_relaxed)) {
        lua_sethook(state, CheckInterrupt, LUA_MASKCOUNT, 1);
        luaL_error(state, "interrupted");
    }
}

} // namespace

Environment& Detail::EnvironmentOf(lua_State* state) {
    return Context::Of(state).environment;
}

Environment::Environment() : Environment(Registry::Default()) {}

Environment::Environment(const Registry& registry) : context_(std::make_shared<Context>(*this, registry)) {
    lua_State* state = luaL_newstate();
    if (!state) {
        throw std::bad_alloc();
    }
    *static_cast<Context**>(lua_getextraspace(state)) = context_.get();
    context_->state = state;
    context_->engineObjects = NewWeakTable(state);
    context_->sharedObjects = NewWeakTable(state);
    luaL_openlibs(state);
    ConfinePackageLibrary(state);
    ReplaceExit(state);
    InstallRegistry(state, registry);
}

Environment::~Environment() {
    std::optional<Engine::CallbackScope> scope; // Finalisers are scripts too.
    if (Base::MainThread::IsCurrent()) {
        scope.emplace();
    }
    context_->Seize();
    context_->open = false;
    lua_close(context_->state);
}

LuaFunction Environment::Load(std::string_view text, std::string_view chunkName) {
    const Frame frame(*context_);
    PushChunk(frame.State(), text, chunkName);
    return frame.Read<LuaFunction>();
}

void Environment::AddLoader(Loader loader, Place place) {
    const Frame frame(*context_);
    lua_State* state = frame.State();
    lua_getfield(state, LUA_REGISTRYINDEX, kSearchers);
    const int position = 2 + context_->loaderCount++; // The first searcher looks at the built-in modules.
    for (auto last = static_cast<lua_Integer>(lua_rawlen(state, -1)); last >= position; --last) {
        lua_rawgeti(state, -1, last);
        lua_rawseti(state, -2, last + 1);
    }
    Stack::PushClosure(state, std::make_shared<Searcher>(std::move(loader), std::move(place)), Search);
    lua_rawseti(state, -2, position);
}

LuaValue Environment::Require(std::string_view moduleName) {
    const Frame frame(*context_);
    lua_getfield(frame.State(), LUA_REGISTRYINDEX, kRequire);
    return frame.Call<LuaValue>(moduleName);
}

LuaTable Environment::Globals() {
    const Frame frame(*context_);
    lua_pushglobaltable(frame.State());
    return frame.Read<LuaTable>();
}

LuaTable Environment::NewTable() {
    const Frame frame(*context_);
    lua_newtable(frame.State());
    return frame.Read<LuaTable>();
}

LuaTable Environment::ClassTable(std::string_view name) {
    if (!context_->registry.HasPath(name)) {
        return nullptr;
    }
    const Frame frame(*context_);
    PushClassTable(frame.State(), name);
    return frame.Read<LuaTable>();
}

void Environment::FullGc() {
    const Frame frame(*context_);
    lua_gc(frame.State(), LUA_GCCOLLECT);
}

std::size_t Environment::MemoryBytes() {
    context_->Enter();
    return static_cast<std::size_t>(lua_gc(State(), LUA_GCCOUNT)) * 1024 + lua_gc(State(), LUA_GCCOUNTB);
}

std::size_t Environment::ReferenceCount() {
    context_->Enter();
    return context_->referenceCount;
}

void Environment::DetachFromThread() {
    context_->Enter();
    context_->Leave();
}

// Setting the hook from the interrupting thread would race with the running script, and miss its coroutines.
void Environment::AllowInterrupts() {
    context_->Enter();
    context_->interruptible = true;
    lua_sethook(State(), CheckInterrupt, LUA_MASKCOUNT, kInterruptPeriod);
}

void Environment::Interrupt() {
    if (!context_->interruptible) {
        throw Base::InvalidOperation("the Lua environment does not allow interrupts");
    }
    context_->interrupted = true;
}

bool Environment::IsInterrupted() const {
    return context_->interrupted;
}

lua_State* Environment::State() const {
    return context_->state;
}

} // namespace Scripting
