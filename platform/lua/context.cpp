#include "lua/context.h"

#include "base/errors.h"
#include "lua/stack.h"

#include <utility>

namespace Scripting {

Context::Context(Environment& environment, const Registry& registry)
    : environment(environment), registry(registry) {}

int Context::Retain(lua_State* thread, int index) {
    Stack::Reserve(thread, 2);
    lua_pushvalue(thread, index);
    const int slot = luaL_ref(thread, LUA_REGISTRYINDEX);
    ++referenceCount;
    return slot;
}

void Context::Release(int slot) noexcept {
    if (!IsOpen()) {
        return;
    }
    if (owner_.load(std::memory_order_relaxed) == &threadMark_ && lua_checkstack(state, 1)) {
        Free(slot);
        return;
    }
    const std::lock_guard lock(releasedMutex_);
    released_.push_back(slot);
    hasReleased_.store(true, std::memory_order_relaxed);
}

void Context::Acquire() {
    const char* nobody = nullptr;
    if (!owner_.compare_exchange_strong(nobody, &threadMark_, std::memory_order_acquire)) {
        throw Base::InvalidOperation("the Lua environment belongs to another thread");
    }
}

void Context::FreeReleased() {
    Stack::Reserve(state, 1);
    const std::lock_guard lock(releasedMutex_);
    for (const int slot : std::exchange(released_, {})) {
        Free(slot);
    }
    hasReleased_.store(false, std::memory_order_relaxed);
}

void Context::Free(int slot) {
    luaL_unref(state, LUA_REGISTRYINDEX, slot);
    --referenceCount;
}

} // namespace Scripting
