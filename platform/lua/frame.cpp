/*
 * Gives C++ code a guarded stretch of the Lua stack. `Begin` enters the context, notes the top of
 * the stack and pushes the error handler; the destructor drops the handler and everything above
 * it. Table and global accesses run as small C functions through `Invoke`, because metamethods can
 * raise errors, which `lua_pcall` catches and `ThrowError` turns into `LuaError`.
 */
#include "lua/frame.h"

#include "base/async/main_thread.h"
#include "lua/context.h"
#include "lua/environment.h"
#include "lua/userdata.h"

#include <cstring>

namespace Scripting {
namespace {

/// The error handler. An error that has crossed C++ before keeps the traceback from where it was raised.
int AddTraceback(lua_State* state) {
    // Makes text of any error value, even a table, and leaves it on top as the result if no
    // traceback is added.
    const char* message = luaL_tolstring(state, 1, nullptr);
    if (!std::strstr(message, "\nstack traceback:")) {
        luaL_traceback(state, state, message, 1);
    }
    return 1;
}

int ReadTable(lua_State* state) {
    // Expects the table in slot 1 and the key on top.
    lua_gettable(state, 1);
    return 1;
}

int WriteTable(lua_State* state) {
    lua_settable(state, 1);
    return 0;
}

int ReadGlobalPath(lua_State* state) {
    std::string_view path = Stack::ReadText(state, 1);
    lua_pushglobaltable(state);
    // For "Hud.Show" the first round reads `Hud` from the globals and the second reads `Show` from
    // it. If `Hud` is a number, the loop ends without a result, which `lua_pcall` fills up with
    // nil.
    while (lua_istable(state, -1) || lua_isuserdata(state, -1)) {
        const std::size_t dot = path.find('.');
        Stack::PushText(state, path.substr(0, dot));
        lua_gettable(state, -2);
        if (dot == std::string_view::npos) {
            return 1;
        }
        // Drops the parent, so that the value just read is the next one to be indexed.
        lua_remove(state, -2);
        path.remove_prefix(dot + 1);
    }
    return 0;
}

/// Takes the message off the stack, which is then as it was before the call.
[[noreturn, gnu::noinline]] void ThrowError(lua_State* state) {
    const char* message = lua_tostring(state, -1);
    // Built before the pop, while the stack still keeps the message alive.
    LuaError error(message ? message : "unknown error");
    lua_pop(state, 1);
    throw error;
}

} // namespace

[[gnu::always_inline]] inline void Frame::Begin(Context& context, int values,
                                                Engine::CallbackScope::Free free) {
    context.Enter();
    state_ = context.state;
    handler_ = lua_gettop(state_) + 1;
    const int room = values + Stack::kWorkingRoom;
    // Lua guarantees `LUA_MINSTACK` slots, so the stack need grow only beyond that. A failure
    // throws before anything is pushed.
    if (handler_ + room > LUA_MINSTACK && !lua_checkstack(state_, room)) [[unlikely]] {
        throw LuaError("stack overflow");
    }
    if (Base::MainThread::IsCurrent()) {
        scope_.emplace(free);
    }
    // Must be the first push, since it has to land at `handler_`: with four values on the stack,
    // that is slot 5.
    lua_pushcfunction(state_, AddTraceback);
}

Frame::Frame(Context& context, int values, Engine::CallbackScope::Free free) {
    Begin(context, values, free);
}

Frame::Frame(const Anchor& value, int values) {
    // If the environment is closed, nothing is entered or pushed.
    if (value.context->IsOpen()) [[likely]] {
        Begin(*value.context, values, Engine::CallbackScope::Free::AtEnd);
        lua_rawgeti(state_, LUA_REGISTRYINDEX, value.slot);
    }
}

Frame::Frame(Environment& environment, int values) : Frame(*environment.context_, values) {}

Frame::~Frame() {
    if (state_) {
        // Removes the handler too, which restores the top that `Begin` found.
        lua_settop(state_, handler_ - 1);
        ChargeForNewAssets(state_);
    }
}

void Frame::PushGlobal(std::string_view path) const {
    lua_pushcfunction(state_, ReadGlobalPath);
    Stack::PushText(state_, path);
    // The path is the one argument; its value is left on top.
    Invoke(1, 1);
}

void Frame::PushGlobalFunction(std::string_view path) const {
    PushGlobal(path);
    if (lua_isnil(state_, -1)) {
        throw LuaError("attempt to call a nil value (global '" + std::string(path) + "')");
    }
}

void Frame::PushTableReader() const {
    lua_pushcfunction(state_, ReadTable);
}

void Frame::PushTableWriter() const {
    lua_pushcfunction(state_, WriteTable);
}

void Frame::Invoke(int arguments, int results) const {
    // The function and its arguments must already be on the stack, above the handler.
    if (lua_pcall(state_, arguments, results, handler_) != LUA_OK) [[unlikely]] {
        ThrowError(state_);
    }
}

void Frame::ThrowBadResult(const BadValue& cause) {
    throw Base::ArgumentError("bad value from Lua (" + cause.Message() + ")");
}

} // namespace Scripting
