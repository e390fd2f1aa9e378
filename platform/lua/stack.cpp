#include "lua/stack.h"

#include "lua/userdata.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Scripting::Stack {
namespace {

static_assert(static_cast<int>(LuaType::Nil) == LUA_TNIL && static_cast<int>(LuaType::Thread) == LUA_TTHREAD);

bool ToInteger(lua_State* state, int index, lua_Integer& value) {
    int exact = 0;
    value = lua_tointegerx(state, index, &exact);
    return exact && lua_type(state, index) == LUA_TNUMBER;
}

int ToInt(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

[[noreturn]] void ThrowBadInteger(lua_State* state, int index, IntegerRange range) {
    lua_Integer value = 0;
    if (!ToInteger(state, index, value)) {
        ThrowMismatch(state, index, "integer");
    }
    throw BadValue(index, std::to_string(value) + " is out of the range " + std::to_string(range.min) +
                              " to " + std::to_string(range.max));
}

} // namespace

int Top(lua_State* state) {
    return lua_gettop(state);
}

void Pop(lua_State* state, int count) {
    lua_pop(state, count);
}

void Reserve(lua_State* state, std::size_t count) {
    if (!lua_checkstack(state, ToInt(count))) {
        throw Base::OverflowError("the Lua stack is full");
    }
}

LuaType TypeAt(lua_State* state, int index) {
    return static_cast<LuaType>(std::max(lua_type(state, index), LUA_TNIL));
}

bool IsNil(lua_State* state, int index) {
    return lua_isnoneornil(state, index);
}

bool IsNilOr(lua_State* state, int index, LuaType type) {
    const LuaType actual = TypeAt(state, index);
    return actual == type || actual == LuaType::Nil;
}

void RequireNilOr(lua_State* state, int index, LuaType type) {
    if (!IsNilOr(state, index, type)) {
        ThrowMismatch(state, index, lua_typename(state, static_cast<int>(type)));
    }
}

void PushNil(lua_State* state) {
    lua_pushnil(state);
}

void PushBool(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}

void PushInteger(lua_State* state, std::int64_t value) {
    lua_pushinteger(state, value);
}

void PushNumber(lua_State* state, double value) {
    lua_pushnumber(state, value);
}

void PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
}

void PushAddress(lua_State* state, void* address) {
    address ? lua_pushlightuserdata(state, address) : lua_pushnil(state);
}

bool ReadBool(lua_State* state, int index) {
    RequireNilOr(state, index, LuaType::Boolean);
    return lua_toboolean(state, index);
}

bool IsInteger(lua_State* state, int index, IntegerRange range) {
    lua_Integer value = 0;
    return ToInteger(state, index, value) && value >= range.min && value <= range.max;
}

std::int64_t ReadInteger(lua_State* state, int index, IntegerRange range) {
    lua_Integer value = 0;
    if (!ToInteger(state, index, value) || value < range.min || value > range.max) [[unlikely]] {
        ThrowBadInteger(state, index, range);
    }
    return value;
}

double ReadNumber(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TNUMBER) [[unlikely]] {
        ThrowMismatch(state, index, "number");
    }
    return lua_tonumber(state, index);
}

std::string_view ReadText(lua_State* state, int index) {
    RequireNilOr(state, index, LuaType::String);
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return text ? std::string_view(text, length) : "";
}

void PushTable(lua_State* state, std::size_t listSize, std::size_t mapSize) {
    Reserve(state, 2 + kWorkingRoom);
    lua_createtable(state, ToInt(listSize), ToInt(mapSize));
}

void PopIntoList(lua_State* state, std::size_t position) {
    lua_rawseti(state, -2, static_cast<lua_Integer>(position));
}

void PopIntoMap(lua_State* state) {
    if (lua_isnil(state, -2) || (lua_type(state, -2) == LUA_TNUMBER && std::isnan(lua_tonumber(state, -2)))) {
        lua_pop(state, 2); // A table cannot hold such a key, which a destroyed object would give.
    } else {
        lua_rawset(state, -3);
    }
}

std::size_t ReadListSize(lua_State* state, int index) {
    RequireNilOr(state, index, LuaType::Table);
    Reserve(state, kWorkingRoom);
    return lua_rawlen(state, index);
}

int PushListElement(lua_State* state, int index, std::size_t position) {
    lua_rawgeti(state, index, static_cast<lua_Integer>(position));
    return lua_gettop(state);
}

int BeginEntries(lua_State* state, int index) {
    if (!lua_istable(state, index)) {
        ThrowMismatch(state, index, "table");
    }
    Reserve(state, kWorkingRoom);
    const int key = lua_gettop(state) + 1;
    lua_settop(state, key + 1);
    return key;
}

bool NextEntry(lua_State* state, int index) {
    lua_pop(state, 1);
    return lua_next(state, index);
}

void ThrowBadElement(int index, const BadValue& cause) {
    throw BadValue(index, "in the table: " + cause.Message(), cause.isNull);
}

void ThrowWrongSize(int index, std::size_t expected, std::size_t actual) {
    throw BadValue(index, std::to_string(expected) + " elements expected, got " + std::to_string(actual));
}

} // namespace Scripting::Stack
