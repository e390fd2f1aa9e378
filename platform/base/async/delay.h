#pragma once

#include <chrono>
#include <stop_token>

namespace Base {

/// Blocks the calling thread for `duration`. False when `stop` or shutdown cut the sleep short.
bool SleepFor(std::chrono::milliseconds duration, const std::stop_token& stop = {});

} // namespace Base
