#pragma once

#include <stop_token>

namespace Base {

/// Ends all asynchronous work for the rest of the process: cuts delays and waits short, joins the pool, drops
/// the queued continuations and frees every suspended `Task` coroutine without resuming it.
///
/// Main thread only. Pool work that blocks on something of its own must have been released before, or must
/// watch `ShutdownToken()`. A second call does nothing.
void ShutdownAsync();

/// Stopped as the first step of `ShutdownAsync`. Any thread.
std::stop_token ShutdownToken();

} // namespace Base
