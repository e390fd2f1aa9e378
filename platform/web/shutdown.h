#pragma once

#include <stop_token>

namespace Web {

/// Aborts every transfer and refuses new ones, for the rest of the process. Blocking calls raise
/// `OperationCancelled`; no asynchronous request completes afterwards. Main thread, before `ShutdownAsync`.
void Shutdown();

/// Stopped by `Web::Shutdown`. Any thread.
std::stop_token AbortToken();

} // namespace Web
