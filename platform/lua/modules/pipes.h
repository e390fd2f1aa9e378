#pragma once

#include "lua/values.h"

#include <chrono>
#include <cstdint>

namespace Scripting {

/// First-in first-out queues between Lua environments, known to the whole process by handles from 1 up. A
/// handle that was never given out raises `ArgumentError`. Any thread.
class Pipes {
public:
    struct Delivery {
        LuaValue message;   ///< Nil when there was none.
        bool ended = false; ///< The pipe is closed and empty.
    };

    static int Create();
    /// False when the pipe is closed. Raises `ArgumentError` for anything but a flag, a number or a string.
    static bool Push(int handle, LuaValue message);
    /// Takes the oldest message, waiting for one at most that long.
    static Delivery Pop(int handle, std::chrono::duration<double> timeout);

    /// Refuses further messages and wakes whoever waits. Those already in the pipe can still be taken.
    static void Close(int handle);
    static void CloseAll();
};

} // namespace Scripting
