#pragma once

#include "core/log/log_writer.h"
#include "core/log/logger.h"

namespace Quarlow::Logger {

/// The application log: writes every entry to "applog.txt", on a thread of its own.
class TextLoggerUseByteBuffer : public ILogger {
public:
    void Close() override { writer_.Close(); }
    void Write(const LogEntry& entry) override;

private:
    LogWriter writer_{kAppLog};
};

} // namespace Quarlow::Logger
