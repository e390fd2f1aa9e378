#pragma once

#include "core/log/logger.h"

namespace Quarlow::Logger {

/// Passes every entry to the engine's log, at the matching level.
class EngineDebugLogger : public ILogger {
public:
    void Write(const LogEntry& entry) override;
};

} // namespace Quarlow::Logger
