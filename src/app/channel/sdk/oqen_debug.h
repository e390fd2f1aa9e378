#pragma once

#include <atomic>
#include <string_view>

namespace Quarlow {

/// The SDK bridge's lines in the engine log. Any thread.
class OqenDebug {
public:
    /// The SDK's init answer sets it.
    static inline std::atomic<bool> isShowLog = false;

    /// Only while `isShowLog` is on.
    static void Log(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view reason);
};

} // namespace Quarlow
