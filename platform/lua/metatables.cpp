/*
 * Builds the Lua tables through which scripts reach registered members. A class table starts with
 * its constants only; `IndexClass` looks up the rest along the chain of bases and stores functions
 * and inner tables as they are used. An object's metatable is instead filled at once with the
 * members of the class and its bases, so that an access needs one raw lookup. Live containers
 * forward each access to their `ContainerAccess`. The tables hold plain addresses of `Member` and
 * `ClassBinding` objects, so these must neither move nor die while a Lua state uses them.
 */
#include "lua/metatables.h"

#include "base/async/main_thread.h"
#include "base/text.h"
#include "lua/context.h"
#include "lua/dispatch.h"
#include "lua/registry.h"
#include "lua/userdata.h"

namespace Scripting {
namespace {

constexpr const char* kClassTables = "Scripting.classTables";
/// What building any one of these tables may need.
constexpr int kRoom = 12;

const Registry& RegistryOf(lua_State* state) {
    return Context::Of(state).registry;
}

// Only a real string counts as a name, so the number 1 is not taken for the member "1". In all
// callers the key is argument 2.
std::string_view KeyText(lua_State* state) {
    return lua_type(state, 2) == LUA_TSTRING ? Stack::ReadText(state, 2) : "";
}

std::string_view NameUpvalue(lua_State* state) {
    return Stack::ReadText(state, lua_upvalueindex(1));
}

// The nearest class wins. A namespace has a null binding, so the loop does not run and nothing is
// found.
const Member* FindInherited(lua_State* state, const ClassBinding* binding, MemberKind kind,
                            std::string_view name) {
    for (; binding; binding = RegistryOf(state).BaseOf(*binding)) {
        if (const Member* member = binding->Find(kind, name)) {
            return member;
        }
    }
    return nullptr;
}

// Every closure that ends here must carry the class name as its first upvalue. The key may be of
// any type, hence `luaL_tolstring`, which leaves its text on the stack while it is quoted.
int RefuseWrite(lua_State* state) {
    std::size_t length = 0;
    const char* key = luaL_tolstring(state, 2, &length);
    const std::string quoted = Base::Quote({key, length});
    return luaL_error(state, "%s has no writable member %s", lua_tostring(state, lua_upvalueindex(1)),
                      quoted.c_str());
}

// Expects the table just below the upvalues. The closure consumes these and the table is on top
// again afterwards.
void SetFunction(lua_State* state, const char* field, CFunction function, int upvalues = 0) {
    lua_pushcclosure(state, function, upvalues);
    lua_setfield(state, -2, field);
}

/// Scripts get the name in place of the metatable, so that they can neither change it nor call its finaliser.
void PushSealedMetatable(lua_State* state, std::string_view name, CFunction finalizer) {
    // This room also serves `PushObjectMetatable` and `PushContainerMetatable`, which go on
    // pushing without a reservation of their own.
    Stack::Reserve(state, kRoom);
    lua_newtable(state);
    for (const char* field : {"__name", "__metatable"}) {
        Stack::PushText(state, name);
        lua_setfield(state, -2, field);
    }
    // The finaliser has to be present before an object receives the metatable, because Lua marks
    // an object for finalisation at that moment.
    if (finalizer) {
        SetFunction(state, "__gc", finalizer);
    }
}

// Class tables. Upvalues: the full name; the binding, null for a namespace; the static properties used so
// far.

const ClassBinding* BindingUpvalue(lua_State* state) {
    return static_cast<const ClassBinding*>(lua_touserdata(state, lua_upvalueindex(2)));
}

// Hits are remembered in the third upvalue, misses are not. After a miss the nil from the lookup
// stays on the stack, so callers must address their values from the top or by fixed index.
const Member* FindStaticGetter(lua_State* state) {
    lua_pushvalue(state, 2);
    lua_rawget(state, lua_upvalueindex(3));
    if (const void* known = lua_touserdata(state, -1)) {
        return static_cast<const Member*>(known);
    }
    const Member* getter =
        FindInherited(state, BindingUpvalue(state), MemberKind::StaticGetter, KeyText(state));
    if (getter) {
        lua_pushvalue(state, 2);
        lua_pushlightuserdata(state, const_cast<Member*>(getter));
        lua_rawset(state, lua_upvalueindex(3));
    }
    return getter;
}

/// A function or an inner name is stored in the table, where Lua finds it from then on.
int IndexClass(lua_State* state) {
    // A property is never stored in the class table, since Lua would then return that value
    // without running the getter again. The table and the key are dropped so that the getter sees
    // no arguments.
    if (const Member* getter = FindStaticGetter(state)) {
        lua_settop(state, 0);
        return CallMember(state, *getter);
    }
    const std::string_view key = KeyText(state);
    if (const Member* function = FindInherited(state, BindingUpvalue(state), MemberKind::Static, key)) {
        // The full name is joined with the key: in the table `box2d` the key `World` gives
        // `box2d.World`.
        PushMemberFunction(state, *function);
    } else if (const std::string inner = std::string(NameUpvalue(state)) + '.' + std::string(key);
               RegistryOf(state).HasPath(inner)) {
        PushClassTable(state, inner);
    } else {
        return 0;
    }
    // The raw write consumes copies of the key and the value, and the value itself remains on top
    // as the result.
    lua_pushvalue(state, 2);
    lua_pushvalue(state, -2);
    lua_rawset(state, 1);
    return 1;
}

int AssignToClass(lua_State* state) {
    const Member* setter =
        FindInherited(state, BindingUpvalue(state), MemberKind::StaticSetter, KeyText(state));
    if (!setter) {
        return RefuseWrite(state);
    }
    // The stack holds table, key and value. The value moves to place 1 and the rest is cut off,
    // which leaves it as the setter's only argument.
    lua_replace(state, 1);
    lua_settop(state, 1);
    return CallMember(state, *setter);
}

void PushNewClassTable(lua_State* state, std::string_view name) {
    const ClassBinding* binding = RegistryOf(state).Find(name);
    // The order is what `NameUpvalue` and `BindingUpvalue` rely on. Both closures need their own
    // copies, as creating a closure pops its upvalues.
    const auto pushUpvalues = [&] {
        Stack::PushText(state, name);
        lua_pushlightuserdata(state, const_cast<ClassBinding*>(binding));
    };

    lua_newtable(state);
    if (binding) {
        for (const auto& [constant, value] : binding->constants) {
            lua_pushinteger(state, value);
            lua_setfield(state, -2, constant.c_str());
        }
    }

    PushSealedMetatable(state, name, nullptr);
    pushUpvalues();
    lua_newtable(state);
    SetFunction(state, "__index", IndexClass, 3);
    // A namespace gets no `__newindex`, so an assignment to its table simply stores the value.
    if (binding) {
        pushUpvalues();
        SetFunction(state, "__newindex", AssignToClass, 2);
        // The search stays within this binding, so a class does not take over the constructor of
        // its base.
        if (const Member* constructor = binding->Find(MemberKind::Constructor, "new")) {
            PushMemberFunction(state, *constructor);
            lua_setfield(state, -2, "__call");
        }
    }
    lua_setmetatable(state, -2);
}

// Objects. Upvalues: the class name; a table of methods as functions and of properties as `Member` addresses.

int IndexObject(lua_State* state) {
    // The raw get replaces the key on top by what is stored under it. A method, or nil for an
    // unknown name, is returned as it is; for a property the address is popped, which leaves the
    // object as the getter's only argument.
    if (lua_rawget(state, lua_upvalueindex(2)) != LUA_TLIGHTUSERDATA) {
        return 1;
    }
    const auto* getter = static_cast<const Member*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return CallMember(state, *getter);
}

int AssignToObject(lua_State* state) {
    // The value lies on top of the key, so the lookup needs a copy of the key.
    lua_pushvalue(state, 2);
    if (lua_rawget(state, lua_upvalueindex(2)) != LUA_TLIGHTUSERDATA) {
        return RefuseWrite(state);
    }
    const auto* setter = static_cast<const Member*>(lua_touserdata(state, -1));
    // Writes the value over the key and cuts off the rest: (object, "x", 5, address) becomes
    // (object, 5), the arguments of the setter.
    lua_copy(state, 3, 2);
    lua_settop(state, 2);
    return CallMember(state, *setter);
}

/// Bases first, so that a class's own member hides an inherited one.
void AddInstanceMembers(lua_State* state, const ClassBinding* binding, int metatable, int readable,
                        int writable) {
    if (!binding) {
        return;
    }
    AddInstanceMembers(state, RegistryOf(state).BaseOf(*binding), metatable, readable, writable);
    // Methods and getters share one table, so a getter also hides a base's method of the same
    // name. Operators go into the metatable itself, where Lua looks for them.
    for (const auto& [key, member] : binding->members) {
        if (member.kind == MemberKind::Method || member.kind == MemberKind::Operator) {
            PushMemberFunction(state, member);
            lua_setfield(state, member.kind == MemberKind::Method ? readable : metatable,
                         member.name.c_str());
        } else if (member.kind == MemberKind::Getter || member.kind == MemberKind::Setter) {
            // The address, unlike a function, tells `IndexObject` to call the member rather than
            // hand it out.
            lua_pushlightuserdata(state, const_cast<Member*>(&member));
            lua_setfield(state, member.kind == MemberKind::Getter ? readable : writable, member.name.c_str());
        }
    }
}

// Live lists and maps.

const SharedBox& ReadContainer(lua_State* state) {
    // Both checks throw C++ exceptions, so callers run this inside `Guarded`.
    if (!Base::MainThread::IsCurrent()) {
        throw Base::InvalidOperation("a live list or map can be used only on the main thread");
    }
    const SharedBox* box = FindSharedBox(state, 1);
    if (!box || !box->access) {
        ThrowMismatch(state, 1, "list or map");
    }
    return *box;
}

// `Results` must equal the number of values that the operation leaves on the stack.
template <auto Operation, int Results>
int AccessContainer(lua_State* state) {
    return Guarded(state, nullptr, [state] {
        const SharedBox& box = ReadContainer(state);
        (box.access->*Operation)(state, box.object);
        return Results;
    });
}

int ContainerLength(lua_State* state) {
    return Guarded(state, nullptr, [state] {
        const SharedBox& box = ReadContainer(state);
        Push(state, box.access->size(box.object));
        return 1;
    });
}

/// Upvalues: the keys as they were when the loop began; how many of them are done.
int NextContainerEntry(lua_State* state) {
    lua_Integer done = lua_tointeger(state, lua_upvalueindex(2));
    const auto count = static_cast<lua_Integer>(lua_rawlen(state, lua_upvalueindex(1)));
    while (done < count) {
        // Drops the loop variable that Lua passes in and whatever the last round left, so the key
        // is again at 2 and its value at 3.
        lua_settop(state, 1);
        lua_rawgeti(state, lua_upvalueindex(1), ++done);
        lua_pushvalue(state, 2);
        // This read goes through `__index` and gives the current value. Entries removed since the
        // loop began are skipped: with keys a, b, c and b removed after a, `done` goes from 1 to 3
        // and c is returned. Entries added meanwhile are not visited.
        if (lua_gettable(state, 1) != LUA_TNIL) {
            lua_pushinteger(state, done);
            lua_replace(state, lua_upvalueindex(2));
            return 2;
        }
    }
    return 0;
}

int ContainerPairs(lua_State* state) {
    // Leaves the list of keys on top, which becomes the iterator's first upvalue, with the zero
    // after it as the second.
    AccessContainer<&ContainerAccess::pushKeys, 1>(state);
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, NextContainerEntry, 2);
    lua_pushvalue(state, 1);
    return 2;
}

} // namespace

void PushClassTable(lua_State* state, std::string_view name) {
    Stack::Reserve(state, kRoom);
    luaL_getsubtable(state, LUA_REGISTRYINDEX, kClassTables);
    // Lua needs terminated text, which a `string_view` does not promise.
    const std::string key(name);
    if (lua_getfield(state, -1, key.c_str()) == LUA_TNIL) {
        lua_pop(state, 1);
        PushNewClassTable(state, name);
        // Storing pops one copy, and the other remains as the result.
        lua_pushvalue(state, -1);
        lua_setfield(state, -3, key.c_str());
    }
    lua_replace(state, -2);
}

void PushObjectMetatable(lua_State* state, const ClassBinding* binding, std::string_view name,
                         CFunction finalizer) {
    PushSealedMetatable(state, name, finalizer);
    // Absolute positions stay valid while `AddInstanceMembers` pushes and pops above them.
    const int metatable = lua_gettop(state);
    const int readable = metatable + 1;
    const int writable = metatable + 2;
    lua_newtable(state);
    lua_newtable(state);
    AddInstanceMembers(state, binding, metatable, readable, writable);

    // These two are set after the members, so an operator of the same name cannot displace them.
    // The closures keep both member tables alive once the stack is cut back.
    Stack::PushText(state, name);
    lua_pushvalue(state, readable);
    lua_pushcclosure(state, IndexObject, 2);
    lua_setfield(state, metatable, "__index");
    Stack::PushText(state, name);
    lua_pushvalue(state, writable);
    lua_pushcclosure(state, AssignToObject, 2);
    lua_setfield(state, metatable, "__newindex");
    lua_settop(state, metatable);
}

void PushContainerMetatable(lua_State* state, CFunction finalizer) {
    PushSealedMetatable(state, "live container", finalizer);
    SetFunction(state, "__index", AccessContainer<&ContainerAccess::pushElement, 1>);
    SetFunction(state, "__newindex", AccessContainer<&ContainerAccess::setElement, 0>);
    SetFunction(state, "__len", ContainerLength);
    SetFunction(state, "__pairs", ContainerPairs);
}

} // namespace Scripting
