/*
 * Hooks a sink into the application log that formats each entry, stores it for later search and
 * passes errors on to the ledger. Entries may arrive from several threads, so the stored lines are
 * written and read under one mutex.
 */
#include "support/client/app_log_recorder.h"

#include "base/text.h"
#include "core/log/log.h"
#include "core/log/log_line.h"

#include <algorithm>

namespace Testing {

using Quarlow::Log;
using namespace Quarlow::Logger;

class AppLogRecorder::Sink : public ILogger {
public:
    explicit Sink(AppLogRecorder& recorder) : recorder_(recorder) {}

    void Write(const LogEntry& entry) override {
        const std::string line =
            Base::Format("{0} {1}: {2}", LevelLabel(entry.level), entry.tag, entry.message);
        // Formatting is done before this, so the lock covers just the shared state.
        const std::scoped_lock lock(recorder_.mutex_);
        recorder_.lines_.push_back(line);
        if (entry.level == LogLevel::Error) {
            recorder_.AddError(line);
        }
    }

private:
    AppLogRecorder& recorder_;
};

AppLogRecorder::AppLogRecorder() : ErrorLedger("application log") {
    Log::OpenLogger<Sink>(*this);
}

AppLogRecorder::~AppLogRecorder() {
    // The sink refers to this object's mutex and lines, so logging has to end before they are
    // destroyed.
    Log::CloseAll();
}

std::vector<std::string> AppLogRecorder::Lines(std::string_view part) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    std::ranges::copy_if(lines_, std::back_inserter(lines),
                         [part](const std::string& line) { return Base::Contains(line, part); });
    return lines;
}

} // namespace Testing
