#pragma once

#include <stop_token>
#include <string>

namespace Base {

/// Ends all asynchronous work for the rest of the process: cuts delays and waits short, joins the pool, drops
/// the queued continuations and frees every suspended `Task` coroutine without resuming it.
///
/// Main thread only. Pool work that blocks on something of its own must have been released before, or must
/// watch `ShutdownToken()`. A second call does nothing.
void ShutdownAsync();

/// Stopped as the first step of `ShutdownAsync`. Any thread.
std::stop_token ShutdownToken();

/// Names what the process's shutdown is busy with, for as long as it lives, so that whoever gives up on a
/// shutdown that does not end can say what held it. Stages nest; each ends on the thread that began it.
class ShutdownStage {
public:
    explicit ShutdownStage(std::string what);
    ~ShutdownStage();
    ShutdownStage(const ShutdownStage&) = delete;
    ShutdownStage& operator=(const ShutdownStage&) = delete;
};

/// The stages under way, outermost first, joined by ": "; empty when there are none. Any thread.
std::string ShutdownStages();

} // namespace Base
