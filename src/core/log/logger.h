#pragma once

#include "base/clock.h"

#include <string_view>

namespace Quarlow::Logger {

enum class LogLevel { Info, Warning, Error };

/// The texts are good only during the call that receives the entry.
struct LogEntry {
    LogLevel level;
    Base::DateTime time; ///< Local, and the same for every sink.
    std::string_view tag;
    std::string_view message;
};

/// A sink of `Log`. Several threads may be in `Write` at once, and one may still arrive after `Close`.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Open() {}
    virtual void Close() {}
    /// An entry that no sink handles is never formatted.
    virtual bool Handles(LogLevel /*level*/) const { return true; }
    virtual void Write(const LogEntry& entry) = 0;
};

} // namespace Quarlow::Logger
