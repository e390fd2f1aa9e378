/*
 * Checks splitting, replacing, trimming, case, UTF-8 conversion and quoting of text. Malformed
 * input to the UTF-8 conversions turns into replacement characters instead of raising.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

using Parts = std::vector<std::string>;

TEST(Text, SplitsAndKeepsEmptyPartsUnlessAsked) {
    EXPECT_EQ(Split(",a,,b,", ','), (Parts{"", "a", "", "b", ""}));
    EXPECT_EQ(Split(",a,,b,", ',', EmptyParts::Drop), (Parts{"a", "b"}));
    EXPECT_EQ(Split("", ','), Parts{""});
    // The leftmost match wins, so the third colon stays with the following part.
    EXPECT_EQ(Split("a:::b", "::"), (Parts{"a", ":b"}));
}

TEST(Text, ReplacesWithoutRescanning) {
    // The replacement contains the searched text, so scanning it again would never end. An empty
    // search text changes nothing.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, TrimsAndChangesOnlyAsciiCase) {
    EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(TrimEnd("///", "/"), "");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFhi"), "hi");
    // '[' comes right after 'Z' in ASCII, which catches a range one too wide.
    EXPECT_EQ(ToLower("ÄZ["), "Äz[");
    EXPECT_EQ(ToHex("\x01\xFE"), "01fe");
}

TEST(Text, ConvertsUtf8BothWays) {
    EXPECT_EQ(DecodeUtf8("aé한😀"), U"aé한😀");
    EXPECT_EQ(EncodeUtf8(U"aé한😀"), "aé한😀");
    EXPECT_EQ(CountCodePoints("aé한😀"), 4u);
}

TEST(Text, ReplacesMalformedUtf8) {
    // Each bad byte gives its own replacement character, as does each byte of a sequence cut short
    // at the end.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(DecodeUtf8("z\xED\x95"), U"z\uFFFD\uFFFD");
    // A surrogate and a value past 0x10FFFF are not characters that UTF-8 may encode.
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Text, QuotesAValueCutToAReadableLengthAtAWholeCharacter) {
    const std::string most(kQuotedLength, 'a');
    EXPECT_EQ(Quote(""), "\"\"");
    EXPECT_EQ(Quote(most), '"' + most + '"');
    EXPECT_EQ(Quote(most + "b"), '"' + most + "...\" (101 bytes)");
    // A character across the bound goes whole.
    const std::string before(kQuotedLength - 1, 'a');
    // 99 letters and a three-byte character make 102 bytes; the cut drops the whole character
    // instead of keeping its first byte.
    EXPECT_EQ(Quote(before + "한"), '"' + before + "...\" (102 bytes)");
}

} // namespace
} // namespace Base
