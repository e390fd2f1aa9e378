#pragma once

#include "engine/scene/object_table.h"

#include <atomic>
#include <cstddef>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <vector>

namespace Scripting {

class Environment;
class Registry;

/// What an environment shares with the references into it, which may outlive it. Internal to this folder.
struct Context : std::enable_shared_from_this<Context> {
    Context(Environment& environment, const Registry& registry);

    /// Every coroutine inherits the main state's extra space, which points here.
    static Context& Of(lua_State* state) { return **static_cast<Context**>(lua_getextraspace(state)); }

    bool IsOpen() const { return open.load(std::memory_order_relaxed); }

    /// Raises unless the calling thread owns the environment or can take it, and frees what other threads
    /// have released.
    void Enter() {
        if (owner_.load(std::memory_order_relaxed) != &threadMark_) [[unlikely]] {
            Acquire();
        }
        if (hasReleased_.load(std::memory_order_relaxed)) [[unlikely]] {
            FreeReleased();
        }
    }

    void Leave() { owner_.store(nullptr, std::memory_order_release); }
    /// Makes the calling thread the owner, whoever was.
    void Seize() { owner_.exchange(&threadMark_, std::memory_order_acquire); }

    /// Gives a registry slot to the value at `index` of the state or one of its coroutines.
    int Retain(lua_State* thread, int index);
    /// Any thread.
    void Release(int slot) noexcept;

    Environment& environment; ///< Valid while open.
    const Registry& registry;
    lua_State* state = nullptr;
    std::atomic<bool> open = true;
    bool interruptible = false;
    std::atomic<bool> interrupted = false;
    int loaderCount = 0;
    std::size_t referenceCount = 0;
    /// Registry slots of the weak tables that give each engine object and shared object one Lua value.
    int engineObjects = LUA_NOREF;
    int sharedObjects = LUA_NOREF;
    /// What scripts took over from C++ and the collector has not yet been charged with: under a kilobyte.
    std::size_t unchargedBytes = 0;
    /// Assets that have new values, whose charge waits until what handed them over has let go of them.
    std::vector<Engine::ObjectId> unchargedAssets;

private:
    void Acquire();
    void FreeReleased();
    void Free(int slot);

    /// Its address tells threads apart.
    static inline constinit thread_local char threadMark_ = 0;

    std::atomic<const char*> owner_ = &threadMark_;
    std::atomic<bool> hasReleased_ = false;
    std::mutex releasedMutex_;
    std::vector<int> released_; ///< Slots given up on other threads.
};

/// The registry slot behind a `Reference`.
struct Anchor {
    Anchor(lua_State* state, int index)
        : context(Context::Of(state).shared_from_this()), slot(context->Retain(state, index)),
          identity(lua_topointer(state, index)) {}
    ~Anchor() { context->Release(slot); }
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    std::shared_ptr<Context> context;
    int slot;
    const void* identity;
};

} // namespace Scripting
