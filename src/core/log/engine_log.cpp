#include "core/log/engine_log.h"

#include "core/log/log_line.h"
#include "core/vocabulary.h"

#include <array>
#include <functional>

namespace Quarlow::Logger {

EngineLog::EngineLog() {
    Engine::EngineLog::SetHook(std::bind_front(&EngineLog::Record, this));
}

EngineLog::~EngineLog() {
    // Waits for a thread that is in the hook. The writer, which may log as it ends, is joined afterwards.
    Engine::EngineLog::SetHook({});
}

void EngineLog::Record(std::string_view message, std::string_view stackTrace, Engine::LogType type) {
    constexpr std::array kLabels = {"[Error]", "[Assert]", "[Warning]", "[Log]", "[Exception]"};
    const std::string_view label = At(kLabels, static_cast<int>(type));
    const std::string_view traceHeading = stackTrace.empty() ? "" : "\r\nStackTrace:\r\n";
    writer_.Write({{label, TimeStamp(DateTime::Now()), "  ", message, traceHeading, stackTrace, "\r\n"}});
}

} // namespace Quarlow::Logger
