#pragma once

#include "core/log/engine_debug_logger.h"

namespace Quarlow::Logger {

/// Passes only errors to the engine's log, where the crash reporter picks them up.
class CrashReportLogger : public EngineDebugLogger {
public:
    bool Handles(LogLevel level) const override { return level == LogLevel::Error; }
};

} // namespace Quarlow::Logger
