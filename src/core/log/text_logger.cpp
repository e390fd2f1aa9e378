/*
 * Entries gather in a queue, and one drain at a time appends them to the file. `Write` starts it
 * when `file_` is empty, and `Drain` resets `file_` under the lock that saw the queue empty, so
 * that the next line starts another.
 */
#include "core/log/text_logger.h"

#include "base/async/thread_pool.h"
#include "core/log/log_line.h"
#include "engine/scene/system/engine_log.h"

#include <utility>

namespace Quarlow::Logger {

void TextLogger::Open() {
    // Closed again at once; a file that cannot be opened raises here already.
    const LogFile rotatedAndCreated(kAppLog);
}

void TextLogger::Close() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return !file_; });
}

void TextLogger::Write(const LogEntry& entry) {
    std::unique_lock lock(mutex_);
    for (const std::string_view piece : FileLine(entry)) {
        logQueue_ += piece;
    }
    if (file_) {
        return;
    }
    file_.emplace(kAppLog);
    lock.unlock();
    // When `Submit` gives false, the calling thread drains.
    if (!Base::ThreadPool::Submit([self = shared_from_this()] { self->Drain(); })) {
        Drain();
    }
}

void TextLogger::Drain() {
    std::unique_lock lock(mutex_);
    while (!logQueue_.empty()) {
        const std::string lines = std::exchange(logQueue_, {});
        lock.unlock();
        try {
            file_->Append(lines);
        } catch (...) {
            Engine::EngineLog::CurrentException();
        }
        lock.lock();
    }
    file_.reset();
    drained_.notify_all();
}

} // namespace Quarlow::Logger
