#include "lua/userdata.h"

#include "base/async/main_thread.h"
#include "engine/scene/asset.h"
#include "lua/context.h"
#include "lua/dispatch.h"
#include "lua/metatables.h"
#include "lua/registry.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace Scripting {
namespace {

using Engine::ObjectTable;

struct Closure {
    std::shared_ptr<void> target;
    int (*invoke)(lua_State*, void* target);
};

void RequireMainThread() {
    if (!Base::MainThread::IsCurrent()) [[unlikely]] {
        throw Base::InvalidOperation("engine objects can be used only on the main thread");
    }
}

/// Scripts may hold an asset for as long as they like, so its Lua value counts as a holder.
int ReleaseAsset(lua_State* state) {
    if (auto* box = FindBox<EngineBox>(state, 1)) {
        const Engine::ObjectId id = std::exchange(box->id, {});
        if (Base::MainThread::IsCurrent()) {
            ObjectTable::RemoveHolder(id);
        } else {
            Base::MainThread::Post([id] { ObjectTable::RemoveHolder(id); });
        }
    }
    return 0;
}

/// The box stays well formed, since another finaliser may still reach it.
int ReleaseShared(lua_State* state) {
    if (SharedBox* box = FindSharedBox(state, 1)) {
        box->object = nullptr;
        box->owner.reset();
    }
    return 0;
}

/// Gives whether the value has a finaliser.
bool PushNewObject(lua_State* state, const Engine::Object& object) {
    const Engine::TypeInfo& type = object.Type();
    const bool isAsset = type.IsA(Engine::TypeOf<Engine::Asset>());
    if (isAsset) {
        ObjectTable::AddHolder(object.Id());
    }
    new (lua_newuserdatauv(state, sizeof(EngineBox), 0)) EngineBox{.type = &type, .id = object.Id()};
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, &type) == LUA_TNIL) {
        lua_pop(state, 1);
        PushObjectMetatable(state, Context::Of(state).registry.Find(type), type.name,
                            isAsset ? ReleaseAsset : nullptr);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, LUA_REGISTRYINDEX, &type);
    }
    lua_setmetatable(state, -2);
    return isAsset;
}

/// A type has one metatable for values and, under the next address, one with a finaliser for shared objects.
void SetPlainMetatable(lua_State* state, const std::type_info& type, bool shared, bool isContainer) {
    const char* key = reinterpret_cast<const char*>(&type) + (shared ? 1 : 0);
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, key) == LUA_TNIL) {
        lua_pop(state, 1);
        if (isContainer) {
            PushContainerMetatable(state, ReleaseShared);
        } else {
            PushObjectMetatable(state, Context::Of(state).registry.Find(type), PlainTypeName(state, type),
                                shared ? ReleaseShared : nullptr);
        }
        lua_pushvalue(state, -1);
        lua_rawsetp(state, LUA_REGISTRYINDEX, key);
    }
    lua_setmetatable(state, -2);
}

void PushNewShared(lua_State* state, const std::type_info& type, std::shared_ptr<void> object,
                   const ContainerAccess* access) {
    new (lua_newuserdatauv(state, sizeof(SharedBox), 0))
        SharedBox{{.type = &type, .object = object.get(), .shared = true}, std::move(object), access};
    SetPlainMetatable(state, type, true, access != nullptr);
}

/// What a shared object holds in memory: its elements, or the size of its most derived bound class and what
/// the nearest class that declares it says it holds besides. `size` is that of an unbound class.
std::size_t HeldBytes(lua_State* state, const std::type_info& type, void* object, std::size_t size,
                      const ContainerAccess* access) {
    if (access) {
        return size + access->size(object) * access->elementBytes;
    }
    const Registry& registry = Context::Of(state).registry;
    const ClassBinding* binding = registry.Find(type);
    if (binding) {
        size = binding->size;
    }
    for (; binding; binding = binding->parent ? registry.Find(*binding->parent) : nullptr) {
        if (binding->heldBytes) {
            return size + binding->heldBytes(object);
        }
        if (binding->parent) {
            object = binding->toParent(object);
        }
    }
    return size;
}

/// The collector paces itself by what Lua allocates, so it would let the objects that C++ holds for small
/// userdata pile up; and since a userdata with a finaliser is freed a cycle late, it would let even those
/// pile up without limit. So each new one charges it with its own size and what C++ holds for it, as though
/// Lua had allocated that too, in the collector's unit of a kilobyte.
void ChargeCollector(lua_State* state, std::size_t bytes) {
    std::size_t& uncharged = Context::Of(state).unchargedBytes;
    uncharged += bytes;
    if (uncharged < 1024) {
        return;
    }
    const std::size_t kilobytes = std::min<std::size_t>(uncharged / 1024, std::numeric_limits<int>::max());
    uncharged %= 1024;
    // A collector that a script stopped stays stopped, and one that is running a finaliser cannot be stepped.
    if (lua_gc(state, LUA_GCISRUNNING) == 1) {
        lua_gc(state, LUA_GCSTEP, static_cast<int>(kilobytes));
    }
}

void* Upcast(lua_State* state, const PlainBox& box, const std::type_info& type) {
    const Registry& registry = Context::Of(state).registry;
    const std::type_info* current = box.type;
    void* object = box.object;
    while (*current != type) {
        const ClassBinding* binding = registry.Find(*current);
        if (!binding || !binding->parent) {
            return nullptr;
        }
        object = binding->toParent(object);
        current = binding->parent;
    }
    return object;
}

int CallClosure(lua_State* state) {
    return Guarded(state, nullptr, [state] {
        const auto* closure =
            static_cast<Closure*>(Stack::ReadPlain(state, lua_upvalueindex(1), typeid(Closure)));
        const int results = closure->invoke(state, closure->target.get());
        ChargeForNewAssets(state);
        return results;
    });
}

std::string DescribeValue(lua_State* state, int index) {
    if (const auto* box = FindBox<EngineBox>(state, index)) {
        const bool destroyed = Base::MainThread::IsCurrent() && !ObjectTable::Find(box->id);
        return (destroyed ? "a destroyed " : "") + box->type->name;
    }
    if (const auto* box = FindBox<PlainBox>(state, index)) {
        return PlainTypeName(state, *box->type);
    }
    return Stack::IsNil(state, index) ? "nil" : luaL_typename(state, index);
}

} // namespace

/// An asset that others hold too, such as a bundle or a renderer, lives as long without the script; a new
/// one that the script alone holds dies only with its value, and the collector should count all of it.
void ChargeForNewAssets(lua_State* state, Context& context) {
    std::size_t bytes = 0;
    for (const Engine::ObjectId id : context.unchargedAssets) {
        bytes += sizeof(EngineBox);
        if (ObjectTable::HolderCount(id) == 1) {
            const auto& asset = static_cast<const Engine::Asset&>(*ObjectTable::Find(id));
            bytes += asset.Type().size + asset.HeldBytes();
        }
    }
    context.unchargedAssets.clear();
    ChargeCollector(state, bytes);
}

std::string PlainTypeName(lua_State* state, const std::type_info& type) {
    const ClassBinding* binding = Context::Of(state).registry.Find(type);
    return binding ? binding->name : "native object";
}

void ThrowMismatch(lua_State* state, int index, std::string_view expected, bool isNull) {
    throw BadValue(index, std::string(expected) + " expected, got " + DescribeValue(state, index), isNull);
}

namespace Stack {

void PushObject(lua_State* state, Engine::ObjectId id) {
    RequireMainThread();
    const Engine::Object* object = ObjectTable::Find(id);
    if (!object) {
        lua_pushnil(state);
        return;
    }
    const auto key = static_cast<lua_Integer>(id.Packed());
    lua_rawgeti(state, LUA_REGISTRYINDEX, Context::Of(state).engineObjects);
    if (lua_rawgeti(state, -1, key) != LUA_TNIL) {
        lua_replace(state, -2);
        return;
    }
    lua_pop(state, 1);
    const bool finalised = PushNewObject(state, *object);
    lua_pushvalue(state, -1);
    lua_rawseti(state, -3, key);
    lua_replace(state, -2);
    if (finalised) {
        Context::Of(state).unchargedAssets.push_back(id);
    }
}

bool IsObject(lua_State* state, int index, const Engine::TypeInfo& type) {
    const auto* box = FindBox<EngineBox>(state, index);
    return box ? box->type->IsA(type) : lua_isnoneornil(state, index);
}

Engine::ObjectId ReadObjectId(lua_State* state, int index, const Engine::TypeInfo& type) {
    RequireMainThread();
    const auto* box = FindBox<EngineBox>(state, index);
    if (box && box->type->IsA(type)) [[likely]] {
        return ObjectTable::Find(box->id) ? box->id : Engine::ObjectId{};
    }
    if (!lua_isnoneornil(state, index)) {
        ThrowMismatch(state, index, type.name);
    }
    return {};
}

Engine::Object& ReadObject(lua_State* state, int index, const Engine::TypeInfo& type) {
    Engine::Object* object = ObjectTable::Find(ReadObjectId(state, index, type));
    if (!object) [[unlikely]] {
        ThrowMismatch(state, index, type.name, true);
    }
    return *object;
}

void PushValue(lua_State* state, const std::type_info& type, const void* value, std::size_t size) {
    auto* memory = static_cast<std::byte*>(lua_newuserdatauv(state, sizeof(PlainBox) + size, 0));
    void* copy = std::memcpy(memory + sizeof(PlainBox), value, size);
    new (memory) PlainBox{.type = &type, .object = copy, .shared = false};
    SetPlainMetatable(state, type, false, false);
}

void PushShared(lua_State* state, const std::type_info& type, std::shared_ptr<void> object, std::size_t size,
                const ContainerAccess* access) {
    void* key = object.get();
    lua_rawgeti(state, LUA_REGISTRYINDEX, Context::Of(state).sharedObjects);
    lua_rawgetp(state, -1, key);
    // An object and its first member have one address.
    if (FindPlain(state, -1, type) == key) {
        lua_replace(state, -2);
        return;
    }
    lua_pop(state, 1);
    // A borrowed object has no owner; the others may be left to Lua alone.
    const std::size_t bytes =
        sizeof(SharedBox) + (object.use_count() != 0 ? HeldBytes(state, type, key, size, access) : 0);
    PushNewShared(state, type, std::move(object), access);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, -3, key);
    lua_replace(state, -2);
    ChargeCollector(state, bytes);
}

void PushClosure(lua_State* state, std::shared_ptr<void> target, int (*invoke)(lua_State*, void* target)) {
    PushNewShared(state, typeid(Closure), std::make_shared<Closure>(Closure{std::move(target), invoke}),
                  nullptr);
    lua_pushcclosure(state, CallClosure, 1);
    ChargeCollector(state, sizeof(SharedBox) + sizeof(Closure));
}

bool IsBound(lua_State* state, const std::type_info& type) {
    return Context::Of(state).registry.Find(type) != nullptr;
}

void* FindPlain(lua_State* state, int index, const std::type_info& type) {
    const auto* box = FindBox<PlainBox>(state, index);
    if (!box) {
        return nullptr;
    }
    return box->type == &type ? box->object : Upcast(state, *box, type);
}

void* ReadPlain(lua_State* state, int index, const std::type_info& type) {
    void* object = FindPlain(state, index, type);
    if (!object) [[unlikely]] {
        ThrowMismatch(state, index, PlainTypeName(state, type), IsNil(state, index));
    }
    return object;
}

std::shared_ptr<void> ReadShared(lua_State* state, int index, const std::type_info& type) {
    if (IsNil(state, index)) {
        return nullptr;
    }
    void* object = ReadPlain(state, index, type);
    const SharedBox* box = FindSharedBox(state, index);
    if (!box) {
        ThrowMismatch(state, index, "shared " + PlainTypeName(state, type));
    }
    return {box->owner, object};
}

} // namespace Stack
} // namespace Scripting
