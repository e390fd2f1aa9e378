/*
 * Checks the random generator with fixed seeds, so each run sees the same numbers: the exact first
 * outputs, the spread and bounds of ranges, and empty or reversed ranges.
 */
#include "base/random.h"

#include "base/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace Base {
namespace {

TEST(Random, SeedFixesTheSequence) {
    Random random(0);
    EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(random.NextBits(), 0x6E789E6AA1B965F4);
}

TEST(Random, RangesAreEvenAndKeepTheirBounds) {
    using namespace testing;
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[random.Range(-1, 2)];
        // Float bounds may come in either order, whereas reversed integer bounds raise.
        ASSERT_THAT(random.Range(5.0f, 3.0f), AllOf(Ge(3), Le(5)));
        // The span of this range does not fit in an int, so it must be computed in a wider or
        // unsigned type.
        ASSERT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
    }
    // The upper bound 2 is left out, and 3000 draws over three values average 1000 each.
    EXPECT_THAT(counts, ElementsAre(Pair(-1, Gt(900)), Pair(0, Gt(900)), Pair(1, Gt(900))));
}

TEST(Random, EmptyRangeGivesItsStartAndReversedRangeRaises) {
    Random random(1);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_THROW(random.Range(4, 3), ArgumentOutOfRange);
}

} // namespace
} // namespace Base
