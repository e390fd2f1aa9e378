/*
 * Builds the pieces of a log line as views, copying nothing but the stamp, which each thread keeps
 * for itself.
 */
#include "core/log/log_line.h"

#include "core/vocabulary.h"

#include <utility>

namespace Quarlow::Logger {

std::string_view TimeStamp(DateTime time) {
    // Lines come in bursts, and the calendar costs more than all the rest of a line.
    thread_local std::int64_t stampedMillisecond = -1;
    thread_local std::array<char, 32> stamp;
    thread_local std::size_t length = 0;

    const std::int64_t millisecond = time.Ticks() / DateTime::kTicksPerMillisecond;
    // Entries within one millisecond share the text: the ticks are divided down, and only a
    // changed quotient is formatted again.
    if (std::exchange(stampedMillisecond, millisecond) != millisecond) {
        length = time.ToString("MM/dd/yyy HH:mm:ss.fff").copy(stamp.data(), stamp.size());
    }
    return {stamp.data(), length};
}

std::string_view LevelLabel(LogLevel level) {
    // In the order of `LogLevel`, whose number is the index.
    constexpr std::array<std::string_view, 3> kLabels = {"[Info]", "[Warn]", "[Erro]"};
    return At(kLabels, static_cast<int>(level));
}

std::array<std::string_view, 7> FileLine(const LogEntry& entry) {
    return {LevelLabel(entry.level), TimeStamp(entry.time), "  ", entry.tag, "  ", entry.message, "\r\n"};
}

} // namespace Quarlow::Logger
