#pragma once

#include "core/log/log_file.h"
#include "core/log/logger.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Quarlow::Logger {

/// Writes the same "applog.txt" as `TextLoggerUseByteBuffer`, but has no thread of its own: a pool job drains
/// its queue, and the file is open only meanwhile.
class TextLogger : public ILogger, public std::enable_shared_from_this<TextLogger> {
public:
    void Open() override;
    /// Returns once the queue is drained.
    void Close() override;
    /// Raises `IoError` when the file cannot be opened.
    void Write(const LogEntry& entry) override;

private:
    void Drain();

    std::mutex mutex_;
    std::condition_variable drained_;
    std::string logQueue_;
    /// Present exactly while a drain is under way, which alone uses it.
    std::optional<LogFile> file_;
};

} // namespace Quarlow::Logger
