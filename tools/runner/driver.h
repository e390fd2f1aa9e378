#pragma once

#include "lua/environment.h"

#include <string>

namespace Runner {

/// A Lua script that plays the part of the player, in an environment of its own.
class Driver {
public:
    enum class State { Running, Finished, Failed };

    /// `source` is the script, as read from `path`. Raises `FormatError` for one that does not compile,
    /// naming the file and the line.
    Driver(const std::string& path, const std::string& source);

    /// Runs the script to its next wait. An error, with its traceback, goes to standard error.
    void Resume();
    State GetState() const { return state_; }
    /// The traceback of the place where the script waits.
    std::string Position() const;

private:
    Scripting::Environment lua_;
    Scripting::LuaFunction resume_;
    Scripting::LuaFunction position_;
    State state_ = State::Running;
};

} // namespace Runner
