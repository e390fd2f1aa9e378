#pragma once

#include <chrono>
#include <functional>

namespace Testing {

/// How long a test waits for something that must happen. Only a failing test waits it out, so it is long
/// enough for a sanitized build on a crowded machine.
inline constexpr std::chrono::seconds kPatience{60};

/// Polls until the condition holds; false if it still does not after `limit`.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = kPatience);

} // namespace Testing
