#pragma once

#include "base/errors.h"
#include "engine/scene/type_info.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

struct lua_State;

namespace Scripting {

using CFunction = int (*)(lua_State*);

enum class LuaType { Nil, Boolean, LightUserdata, Number, String, Table, Function, Userdata, Thread };

struct IntegerRange {
    std::int64_t min;
    std::int64_t max;
};

/// The value at a stack position does not convert. Whoever asked for the conversion knows what that position
/// means, and says so in the error that it passes on.
class BadValue : public Base::ArgumentError {
public:
    BadValue(int index, std::string message, bool isNull = false)
        : ArgumentError(std::move(message)), index(index), isNull(isNull) {}

    std::string_view TypeName() const override { return isNull ? "NullReference" : "ArgumentError"; }

    int index;
    bool isNull; ///< The type was right, but there was no object.
};

/// How scripts reach into a list or map that C++ shares with them. The key lies at position 2 and the new
/// value at position 3.
struct ContainerAccess {
    void (*pushElement)(lua_State*, void* container);
    void (*setElement)(lua_State*, void* container);
    void (*pushKeys)(lua_State*, void* container);
    std::size_t (*size)(void* container);
    std::size_t elementBytes; ///< What one element holds.
};

/// The steps that conversions are made of. They keep the C API out of our headers and the templates above
/// them small. None runs a metamethod or raises a Lua error; a `Read` throws `BadValue`. Positions are
/// positive, and one past the top reads as nil.
namespace Stack {

/// The free slots that pushing any one value may need.
inline constexpr int kWorkingRoom = 8;

int Top(lua_State* state);
void Pop(lua_State* state, int count);
/// Makes room for that many more values.
void Reserve(lua_State* state, std::size_t count);

LuaType TypeAt(lua_State* state, int index);
bool IsNil(lua_State* state, int index);
bool IsNilOr(lua_State* state, int index, LuaType type);
void RequireNilOr(lua_State* state, int index, LuaType type);

void PushNil(lua_State* state);
void PushBool(lua_State* state, bool value);
void PushInteger(lua_State* state, std::int64_t value);
void PushNumber(lua_State* state, double value);
void PushText(lua_State* state, std::string_view text);
/// A light userdata, or nil.
void PushAddress(lua_State* state, void* address);

bool ReadBool(lua_State* state, int index);
bool IsInteger(lua_State* state, int index, IntegerRange range);
std::int64_t ReadInteger(lua_State* state, int index, IntegerRange range);
double ReadNumber(lua_State* state, int index);
/// Empty for nil. Valid while the value stays on the stack.
std::string_view ReadText(lua_State* state, int index);

/// Also makes room for a key and a value.
void PushTable(lua_State* state, std::size_t listSize, std::size_t mapSize);
/// Pops a value into the table below it.
void PopIntoList(lua_State* state, std::size_t position);
/// Pops a key and a value into the table below them.
void PopIntoMap(lua_State* state);
/// The length of the table at `index`; 0 for nil.
std::size_t ReadListSize(lua_State* state, int index);
/// Pushes an element and gives its stack position.
int PushListElement(lua_State* state, int index, std::size_t position);
/// Starts a walk over the table at `index`, and gives the position that each key will have.
int BeginEntries(lua_State* state, int index);
/// Replaces the last key and value with the next ones. At the end it pops them and returns false.
bool NextEntry(lua_State* state, int index);
[[noreturn]] void ThrowBadElement(int index, const BadValue& cause);
[[noreturn]] void ThrowWrongSize(int index, std::size_t expected, std::size_t actual);

/// Nil when there is no such object.
void PushObject(lua_State* state, Engine::ObjectId id);
/// True for nil too, and for a destroyed object of that type.
bool IsObject(lua_State* state, int index, const Engine::TypeInfo& type);
Engine::ObjectId ReadObjectId(lua_State* state, int index, const Engine::TypeInfo& type);
Engine::Object& ReadObject(lua_State* state, int index, const Engine::TypeInfo& type);

/// Pushes a userdata with a copy of a trivially copyable object.
void PushValue(lua_State* state, const std::type_info& type, const void* value, std::size_t size);
/// The same object gives the same Lua value. A new value charges the collector with what the object holds,
/// unless it is borrowed; `size` is the object's size, should its class be unbound.
void PushShared(lua_State* state, const std::type_info& type, std::shared_ptr<void> object, std::size_t size,
                const ContainerAccess* access = nullptr);
/// Pushes a function that calls `invoke` with `target`.
void PushClosure(lua_State* state, std::shared_ptr<void> target, int (*invoke)(lua_State*, void* target));
bool IsBound(lua_State* state, const std::type_info& type);
/// The plain object at `index` as a `type`, or null when it is anything else.
void* FindPlain(lua_State* state, int index, const std::type_info& type);
void* ReadPlain(lua_State* state, int index, const std::type_info& type);
/// Null for nil.
std::shared_ptr<void> ReadShared(lua_State* state, int index, const std::type_info& type);

} // namespace Stack
} // namespace Scripting
