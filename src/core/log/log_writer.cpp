/*
 * Lines pass from the callers to the file through two buffers. `Write` fills one under the mutex,
 * and the thread in `Run` swaps it for its own empty one and writes that without the lock. `Close`
 * lets the thread drain the queue, then joins it.
 */
#include "core/log/log_writer.h"

#include "engine/scene/system/engine_log.h"

#include <utility>

namespace Quarlow::Logger {

using Common::ByteBuffer;

// `LogFile(names)` opens on the calling thread, so that its `IoError` reaches whoever constructs
// the writer.
LogWriter::LogWriter(const LogFileNames& names) : thread_(&LogWriter::Run, this, LogFile(names)) {}

void LogWriter::Write(std::span<const std::string_view> pieces) {
    std::unique_lock lock(mutex_);
    if (closing_) {
        return;
    }
    // The thread waits only while the queue is empty, so later texts need no wake.
    const bool writerMayWait = queued_.Length() == 0;
    for (const std::string_view piece : pieces) {
        queued_.WriteString(piece);
    }
    lock.unlock();
    if (writerMayWait) {
        changed_.notify_one();
    }
}

void LogWriter::Close() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void LogWriter::Run(LogFile file) {
    ByteBuffer batch(kBufferSize, 0);
    bool reported = false;
    while (TakeBatch(batch)) {
        try {
            file.Append(batch.Readable());
        } catch (...) {
            // Only once, since the report may itself be a line for this file.
            if (!std::exchange(reported, true)) {
                Engine::EngineLog::CurrentException();
            }
        }
        // Also after a failure: bytes left here could be swapped into the queue and written again.
        batch.MoveReadIndex(batch.Length());
    }
}

bool LogWriter::TakeBatch(ByteBuffer& batch) {
    std::unique_lock lock(mutex_);
    if (queued_.Length() == 0) {
        // The burst is over: give back what it made the buffers grow by.
        for (ByteBuffer* buffer : {&queued_, &batch}) {
            if (buffer->Capacity() > kBufferSize) {
                *buffer = ByteBuffer(kBufferSize, 0);
            }
        }
    }
    changed_.wait(lock, [this] { return queued_.Length() > 0 || closing_; });
    std::swap(queued_, batch);
    // Closing with lines still queued gives true once more.
    return batch.Length() > 0;
}

} // namespace Quarlow::Logger
