#pragma once

#include "lua/context.h"
#include "lua/stack.h"

#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <string>

// The layout of the binder's userdata. Internal to this folder.
//
// Each starts with a mark, which tells it from the userdata of other libraries more cheaply than a comparison
// of metatables would, and cannot be forged from Lua.

namespace Scripting {

struct EngineBox {
    static constexpr std::uint64_t kMark = 0x9E37'79B9'7F4A'7C15;

    std::uint64_t mark = kMark;
    const Engine::TypeInfo* type;
    Engine::ObjectId id;
};

/// A value, which follows it in memory, or the head of a `SharedBox`.
struct PlainBox {
    static constexpr std::uint64_t kMark = 0xC2B2'AE3D'27D4'EB4F;

    std::uint64_t mark = kMark;
    const std::type_info* type;
    void* object; ///< Null once finalised.
    bool shared;
};

struct SharedBox : PlainBox {
    std::shared_ptr<void> owner;
    const ContainerAccess* access; ///< Set for a live list or map.
};

template <class Box>
Box* FindBox(lua_State* state, int index) {
    void* memory = lua_touserdata(state, index);
    const bool ours = memory && lua_rawlen(state, index) >= sizeof(Box) &&
                      *static_cast<const std::uint64_t*>(memory) == Box::kMark;
    return ours ? static_cast<Box*>(memory) : nullptr;
}

/// Null too for one that was finalised.
inline SharedBox* FindSharedBox(lua_State* state, int index) {
    auto* box = FindBox<PlainBox>(state, index);
    return box && box->shared && box->object ? static_cast<SharedBox*>(box) : nullptr;
}

void ChargeForNewAssets(lua_State* state, Context& context);

/// Charges the collector for the assets that got new values since the last call, each with itself and what it
/// holds if that value alone holds it: the temporaries that handed them over are gone once a call into C++
/// has returned, or a visit of C++ ends.
inline void ChargeForNewAssets(lua_State* state) {
    Context& context = Context::Of(state);
    if (!context.unchargedAssets.empty()) [[unlikely]] {
        ChargeForNewAssets(state, context);
    }
}

/// The name by which error messages call a plain class.
std::string PlainTypeName(lua_State* state, const std::type_info& type);

/// Throws `BadValue`: "<expected> expected, got <what lies at index>".
[[noreturn]] void ThrowMismatch(lua_State* state, int index, std::string_view expected, bool isNull = false);

} // namespace Scripting
