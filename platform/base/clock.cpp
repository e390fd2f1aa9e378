/*
 * Converts between a tick count, calendar fields, Unix time and text. Values pass through a chrono
 * time point whose unit is one tick, with the epoch shifted on the way in and out. Formatting
 * computes the calendar fields once, then replaces the pattern run by run.
 */
#include "base/clock.h"

#include "base/errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Base {
namespace {

namespace chrono = std::chrono;

using TickDuration = chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

// The tick count at 1970-01-01 UTC, where chrono's system time starts.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

chrono::sys_time<TickDuration> ToTimePoint(std::int64_t ticks) {
    return chrono::sys_time<TickDuration>(TickDuration(ticks - kUnixEpochTicks));
}

DateTime FromTimePoint(chrono::sys_time<TickDuration> time) {
    return DateTime(time.time_since_epoch().count() + kUnixEpochTicks);
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

/// `run` is one character, repeated.
std::string FieldText(std::string_view run, const CalendarTime& time, std::int64_t ticks) {
    // The run's length is a minimum width: the hour 7 gives 7 for H and 07 for HH, while 12 stays
    // 12 for either.
    const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
    case 'y':
        return padded(run.size() <= 2 ? time.year % 100 : time.year);
    case 'M':
        return padded(time.month);
    case 'd':
        return padded(time.day);
    case 'H':
        return padded(time.hour);
    case 'm':
        return padded(time.minute);
    case 's':
        return padded(time.second);
    case 'f':
        // Cut, not rounded, from seven digits: a remainder of 50000 becomes 0050000, of which fff
        // takes 005.
        return fmt::format("{:07}", ticks % DateTime::kTicksPerSecond).substr(0, run.size());
    default:
        return std::string(run);
    }
}

} // namespace

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The result counts local wall time, so its `UnixMilliseconds` differs from the true one by
    // the zone's offset, 7200 seconds at UTC+2.
    return DateTime(utc.ticks_ + local.tm_gmtoff * kTicksPerSecond);
}

DateTime DateTime::UtcNow() {
    return FromTimePoint(chrono::floor<TickDuration>(chrono::system_clock::now()));
}

DateTime DateTime::FromCalendar(const CalendarTime& time) {
    const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
    // `ok()` refuses days such as 30 February. The ranges are checked too because chrono's month
    // and day need not keep values above 255.
    if (!Within(time.year, 1, 9999) || !Within(time.month, 1, 12) || !Within(time.day, 1, 31) || !date.ok() ||
        !Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59) ||
        !Within(time.millisecond, 0, 999)) {
        throw ArgumentOutOfRange("No such date or time.");
    }
    return FromTimePoint(chrono::sys_days(date) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
                         chrono::seconds(time.second) + chrono::milliseconds(time.millisecond));
}

std::int64_t DateTime::UnixMilliseconds() const {
    // Rounds down before 1970 too: one tick before the epoch gives -1, not 0.
    return chrono::floor<chrono::milliseconds>(ToTimePoint(ticks_)).time_since_epoch().count();
}

CalendarTime DateTime::Calendar() const {
    const auto time = chrono::floor<chrono::milliseconds>(ToTimePoint(ticks_));
    // Flooring keeps the time of day non-negative: one millisecond before the epoch is 31 December
    // 1969, 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecond = static_cast<int>(clock.subseconds().count())};
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        pattern = "MM/dd/yyyy HH:mm:ss";
    }
    const CalendarTime time = Calendar();
    std::string text;
    while (!pattern.empty()) {
        // HH:mm splits into HH, a colon and mm. For the last run the search finds nothing and
        // `substr` takes the rest.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FieldText(run, time, ticks_);
        pattern.remove_prefix(run.size());
    }
    return text;
}

double MonotonicSeconds() {
    // The clock's starting point is arbitrary, so only differences mean anything; setting the
    // system time does not disturb them.
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Base
