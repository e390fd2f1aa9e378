#pragma once

#include <chrono>
#include <stop_token>

#include "base/async/task.h"

namespace Base {

/// Succeeds after `duration` of wall-clock time, and is cancelled when `stop` or shutdown comes first. It
/// holds a pool thread meanwhile; for game time use a routine.
Task<> Delay(std::chrono::milliseconds duration, std::stop_token stop = {});

/// Blocks the calling thread for `duration`. False when `stop` or shutdown cut the sleep short.
bool SleepFor(std::chrono::milliseconds duration, const std::stop_token& stop = {});

} // namespace Base
