/*
 * Pins tick counting, pattern formatting and local time, with fixed dates whose results are worked
 * out beforehand.
 */
#include "base/clock.h"

#include "base/format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Base {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime().Calendar(), CalendarTime());
    EXPECT_EQ(DateTime::FromCalendar({2000, 1, 1}).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::FromCalendar({1970, 1, 1, 0, 0, 1}).UnixMilliseconds(), 1000);
    EXPECT_THROW(DateTime::FromCalendar({2023, 2, 29}), ArgumentOutOfRange);
}

TEST(DateTime, FormatsByPatternWithoutRoundingUp) {
    // 9999 ticks is one short of a millisecond, so `fff` must still print 007 and not 008.
    const DateTime time(DateTime::FromCalendar({2024, 2, 29, 23, 5, 9, 7}).Ticks() + 9999);
    EXPECT_EQ(Format("{0:MM/dd/yyy HH:mm:ss.fff}", time), "02/29/2024 23:05:09.007");
    EXPECT_EQ(Format("{0:yyMMdd_H-m} {0}", time), "240229_23-5 02/29/2024 23:05:09");
}

TEST(DateTime, NowIsLocal) {
    // POSIX counts offsets westward, so `KST-9` is nine hours ahead of UTC; `tzset` makes it take
    // effect.
    setenv("TZ", "KST-9", 1);
    tzset();
    const std::int64_t before = DateTime::UtcNow().UnixMilliseconds();
    const double hours = static_cast<double>(DateTime::Now().UnixMilliseconds() - before) / 3'600'000;
    EXPECT_NEAR(hours, 9, 0.25);
}

} // namespace
} // namespace Base
