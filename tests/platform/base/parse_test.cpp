/*
 * Checks parsing of whole texts into numbers and booleans. Parse raises FormatError for malformed
 * text and OverflowError for a number outside the type, while TryParse answers nullopt in both
 * cases.
 */
#include "base/parse.h"

#include "base/errors.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Parse, AllowsBlanksAndOneSign) {
    EXPECT_EQ(Parse<int>(" \t+042\r\n"), 42);
    EXPECT_EQ(Parse<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(Parse<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Parse<float>("-.5e1"), -5.0f);
    EXPECT_EQ(Parse<double>("+0.1"), 0.1);
    EXPECT_EQ(TryParseBool(" TRUE "), true);
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

TEST(Parse, RefusesAnythingElse) {
    // Every text here must fail as an integer and as a float alike; "1.0" stands apart below
    // because only the integer refuses it.
    for (const char* text :
         {"", " ", "+", "+-1", "- 1", "1 2", "12a", "0x10", "1,5", ".", "1e", "nan", "-inf"}) {
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
        EXPECT_THROW(Parse<float>(text), FormatError) << text;
    }
    EXPECT_THROW(Parse<int>("1.0"), FormatError);
}

TEST(Parse, RefusesWhatDoesNotFit) {
    EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
    // A negative number for an unsigned type is well formed but out of range, and must not wrap
    // around.
    EXPECT_THROW(Parse<std::uint32_t>("-1"), OverflowError);
    EXPECT_THROW(Parse<float>("1e39"), OverflowError);
    EXPECT_EQ(TryParse<std::int64_t>("9223372036854775808"), std::nullopt);
}

} // namespace
} // namespace Base
