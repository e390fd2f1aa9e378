#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Base {

struct CalendarTime {
    int year = 1;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const CalendarTime&) const = default;
};

/// A reading of the wall clock, in ticks of 100 ns since 0001-01-01 00:00. It does not know its time zone.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    /// Raises `ArgumentOutOfRange` for a date or time that does not exist.
    static DateTime FromCalendar(const CalendarTime& time);

    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Since 1970-01-01 00:00 in the same time zone.
    std::int64_t UnixMilliseconds() const;
    CalendarTime Calendar() const;

    /// Runs of y, M, d, H, m, s and f stand for the fields, with at least as many digits as the run is long
    /// ("yy" and the fraction are cut to it); other characters stand for themselves. The default pattern is
    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// Since an arbitrary start; unaffected by changes to the wall clock.
double MonotonicSeconds();

} // namespace Base
