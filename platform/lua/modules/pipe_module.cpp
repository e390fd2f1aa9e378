/*
 * Binds `Pipes` to scripts as the module `threadsafepipe`, splitting a long wait for a message
 * into slices.
 */
#include "lua/modules/pipes.h"
#include "lua/modules/registration.h"
#include "lua/modules/script_wait.h"
#include "lua/registry.h"

#include <limits>

namespace Scripting {
namespace {

/// The message, or nil and the reason.
Variadic<LuaValue> Pop(Environment& lua, int handle, std::optional<double> seconds) {
    const ScriptWait wait(lua, seconds.value_or(std::numeric_limits<double>::infinity()));
    // The pipe is asked before the time is checked, so a message already there is delivered even
    // with a timeout of 0.
    do {
        const auto [message, ended] = Pipes::Pop(handle, wait.Slice());
        if (ended) {
            return {nullptr, "closed"};
        }
        // Nil can only mean that the slice passed without a message, since `Push` refuses nil.
        if (!message.IsNil()) {
            return {message};
        }
    } while (wait.Continues());
    return {nullptr, "timeout"};
}

} // namespace

void BindPipeModule(Registry& registry) {
    registry.Module("threadsafepipe")
        .ThreadSafe()
        .Static<&Pipes::Create>("create")
        .Static<&Pipes::Push>("push")
        .Static<&Pop>("pop")
        .Static<&Pipes::Close>("close");
}

} // namespace Scripting
