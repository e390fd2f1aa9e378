#include "app/lua/lua_worker.h"

#include <future>

namespace Quarlow::Lua {
namespace {

/// `owning` is fulfilled, or broken, once the environment belongs to this thread.
void RunUpdate(Scripting::Environment& lua, int pipe1, int pipe2, std::promise<void> owning) noexcept {
    try {
        const Scripting::Frame takeOver(lua);
        owning.set_value();
        lua.CallGlobal("update", pipe1, pipe2);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a worker reports through its pipe.
    }
}

} // namespace

LuaWorker::LuaWorker(std::string moduleName, std::unique_ptr<Scripting::Environment> lua, int pipe1,
                     int pipe2)
    : moduleName_(std::move(moduleName)), lua_(std::move(lua)) {
    std::promise<void> owning;
    const std::future<void> takenOver = owning.get_future();
    lua_->DetachFromThread();
    thread_ = std::jthread(RunUpdate, std::ref(*lua_), pipe1, pipe2, std::move(owning));
    takenOver.wait();
}

void LuaWorker::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace Quarlow::Lua
