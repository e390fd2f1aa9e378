#pragma once

#include "core/buffer/byte_buffer.h"
#include "core/log/log_file.h"

#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>

namespace Quarlow::Logger {

/// Writes a log file on a thread of its own, so that whoever logs never waits for the disk. Lines that cannot
/// be written are lost, and the first such loss goes to the engine log.
class LogWriter {
public:
    /// Raises `IoError` when the file cannot be opened.
    explicit LogWriter(const LogFileNames& names);
    ~LogWriter() { Close(); }

    /// Queues the pieces as one unbroken text. Any thread; after `Close` the text is dropped.
    void Write(std::span<const std::string_view> pieces);
    /// Returns once everything queued is in the file and the file is closed.
    void Close();

private:
    static constexpr int kBufferSize = 4096;

    void Run(LogFile file);
    /// Waits for queued bytes and swaps them into the empty `batch`; false when no more will come.
    bool TakeBatch(Common::ByteBuffer& batch);

    std::mutex mutex_;
    std::condition_variable changed_;
    Common::ByteBuffer queued_{kBufferSize, 0};
    bool closing_ = false;
    std::thread thread_;
};

} // namespace Quarlow::Logger
