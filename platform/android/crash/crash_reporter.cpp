/*
 * Turns engine log messages into crash reports and keeps the latest in memory. `Start` hooks
 * `Record` into the log, and `Record` filters by the current options; both share one mutex-guarded
 * recording with the getters, which return copies.
 */
#include "android/crash/crash_reporter.h"

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/scene/system/engine_log.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>

namespace Android {
namespace {

using Engine::EngineLog;
using Severity = CrashReporter::Severity;

struct Recording {
    /// Taken inside the engine log's own lock, so never held across a call to that log.
    std::mutex mutex;
    CrashReporter::Options options;
    std::deque<CrashReporter::Report> reports;
};

Severity SeverityOf(Engine::LogType type) {
    using enum CrashReporter::Severity;
    // Indexed by the numeric value of the log type, so the order must match that enum: value 2
    // gives `Warning`, value 4 `Exception`. `Debug` and `Info` never result.
    constexpr std::array kByLogType = {Error, Assert, Warning, Log, Exception};
    return Base::At(kByLogType, static_cast<int>(type));
}

void Record(std::string_view message, std::string_view stackTrace, Engine::LogType type) {
    Recording& recording = Base::Immortal<Recording>();
    const std::scoped_lock lock(recording.mutex);
    if (SeverityOf(type) >= recording.options.threshold) {
        recording.reports.push_back({SeverityOf(type), std::string(message), std::string(stackTrace)});
        // The 101st report pushes out the oldest.
        if (recording.reports.size() > CrashReporter::kKeptReports) {
            recording.reports.pop_front();
        }
    }
}

// A terminate handler must not return, so it aborts once the exception is logged.
[[noreturn]] void ReportAndAbort() {
    EngineLog::CurrentException();
    std::abort();
}

} // namespace

void CrashReporter::Start(Options options) {
    // The static registers the observer on the first call only, and does so before the mutex is
    // taken, because the log holds its own lock when it calls `Record`.
    [[maybe_unused]] static const int observer = EngineLog::AddObserver(Record);
    Recording& recording = Base::Immortal<Recording>();
    const std::scoped_lock lock(recording.mutex);
    recording.options = std::move(options);
}

void CrashReporter::HandleUncaughtExceptions() {
    std::set_terminate(ReportAndAbort);
}

CrashReporter::Options CrashReporter::CurrentOptions() {
    Recording& recording = Base::Immortal<Recording>();
    const std::scoped_lock lock(recording.mutex);
    return recording.options;
}

std::vector<CrashReporter::Report> CrashReporter::Reports() {
    Recording& recording = Base::Immortal<Recording>();
    const std::scoped_lock lock(recording.mutex);
    return {recording.reports.begin(), recording.reports.end()};
}

} // namespace Android
