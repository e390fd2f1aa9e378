#pragma once

#include "lua/environment.h"

#include <memory>
#include <string>
#include <thread>

namespace Quarlow::Lua {

/// A thread whose whole body is the global `update(pipe1, pipe2)` of a Lua environment, if there is one. What
/// that raises is dropped.
class LuaWorker {
public:
    /// Returns once the thread has taken the environment over, so that a function which the module left on
    /// the main thread cannot claim it first. The environment must allow interrupts.
    LuaWorker(std::string moduleName, std::unique_ptr<Scripting::Environment> lua, int pipe1, int pipe2);

    const std::string& ModuleName() const { return moduleName_; }
    void Interrupt() { lua_->Interrupt(); }
    /// Does nothing the second time.
    void Join();

private:
    std::string moduleName_;
    std::unique_ptr<Scripting::Environment> lua_;
    std::jthread thread_;
};

} // namespace Quarlow::Lua
