#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Base {

using UnhandledErrorHook = std::function<void(const std::exception&)>;

/// Sets who hears of errors that have no caller to go to: those of posted actions, of pool jobs and of tasks
/// whose outcome nobody read. It may be called on any thread. Without one they go to standard error.
void SetUnhandledErrorHook(UnhandledErrorHook hook);

/// Hands `error` to the hook. For the `catch` at the top of a thread.
void ReportUnhandledError(const std::exception_ptr& error) noexcept;

/// `DescribeException` for an error that was carried away from its `catch`. It must not be null.
std::string DescribeError(const std::exception_ptr& error);

} // namespace Base
