/*
 * Checks the JSON wrapper from text to value and back, and that bad input surfaces as FormatError
 * with a position and a message of bounded length. Further tests cover NUL bytes, objects with
 * many members and the nesting limit. Most cases compare a parsed value or its dump with literal
 * text, so member order matters throughout.
 */
#include "base/json.h"

#include "base/errors.h"
#include "base/format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace Base {
namespace {

TEST(Json, KeepsOrderIntegersAndText) {
    // The number is 2^53 + 1, which a double cannot hold, so the round trip fails if integers pass
    // through floating point. The byte order mark put in front must not reach the output.
    const std::string text = R"({"z":9007199254740993,"a":["한",null]})";
    EXPECT_EQ(DumpJson(ParseJson("\xEF\xBB\xBF" + text)), text);
    // A byte that is not valid UTF-8 is replaced when dumped instead of making the dump fail.
    EXPECT_EQ(DumpJson(Json("a\xFFz")), "\"a\uFFFDz\"");
}

TEST(Json, MalformedTextIsAFormatError) {
    for (const char* text : {"", "{", "[1] 2", "1e999", "\"\\"}) {
        EXPECT_THROW(ParseJson(text), FormatError) << text;
    }
    EXPECT_THAT([] { ParseJson("{\n\"a\": ?}"); },
                testing::ThrowsMessage<FormatError>(testing::StartsWith("parse error at line 2")));
    // The parser echoes the token it stopped in, which may be the rest of the text or a number of any length.
    const std::pair<std::string, std::string> echoes[] = {
        {"[\"" + std::string(1 << 20, 'a'), "missing closing quote; last read: \"\"aaa"},
        {"[1" + std::string(100'000, '0') + "]", "number overflow parsing \"1000"},
        {"-1" + std::string(100'000, '0'), "number overflow parsing \"-1000"},
    };
    for (const auto& [text, echo] : echoes) {
        try {
            ParseJson(text);
            ADD_FAILURE() << echo;
        } catch (const FormatError& error) {
            const std::string_view message = error.what();
            EXPECT_THAT(message, testing::HasSubstr(echo));
            // The count covers the whole token, not the part shown: an opening quote and 1,048,576
            // letters make 1048577, "1" and 100,000 zeros make 100001, and the minus sign adds one
            // more.
            EXPECT_THAT(message, testing::ContainsRegex("\\.\\.\\.\" \\((1048577|100001|100002) bytes\\)$"));
            EXPECT_LT(message.size(), 300U);
        }
    }
}

TEST(Json, NulIsMalformedWhereverItStands) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after an embedded NUL; a plain literal turned into a string
    // would end there and some cases would look valid.
    for (const std::string& text :
         {"{}\0{\"a\": 1}"s, "[1]"s + std::string(1 << 20, '\0'), "\0"s, "[1,\0 2]"s, "\"a\0b\""s}) {
        EXPECT_THROW(ParseJson(text), FormatError) << DumpJson(Json(text));
    }
    EXPECT_THAT([] { ParseJson(std::string(1 << 20, '\0')); },
                testing::ThrowsMessage<FormatError>(
                    "parse error at line 1, column 1: a NUL byte, which JSON text never holds"));
    // On the second line the space is column 1, the brace column 2 and the NUL column 3.
    EXPECT_THAT([] { ParseJson("{\n }\0"s); },
                testing::ThrowsMessage<FormatError>(testing::StartsWith("parse error at line 2, column 3:")));
}

/// Objects past the size where members are found through an index.
TEST(Json, LargeObjectsKeepOrderAndFindEveryKey) {
    std::string text = "{";
    // Counting down makes insertion order differ from both numeric and alphabetical order, so a
    // sorted container could not pass.
    for (int i = 99; i >= 0; --i) {
        text += Format("\"k{0}\":{0},", i);
    }
    text += R"("k50":"again"})";
    Json object = ParseJson(text);
    ASSERT_EQ(object.size(), 100);
    EXPECT_EQ(object.begin().key(), "k99");
    EXPECT_EQ(object["k50"], "again") << "a repeated key keeps its place and takes the last value";
    // k99 stands at 0, so k50 stands at 99 - 50 = 49, even though its value was written last.
    EXPECT_EQ(std::next(object.begin(), 49).key(), "k50");
    EXPECT_FALSE(object.contains("k100"));

    // The copy is checked at the end, so the erasures below must not reach it through a shared
    // index.
    const Json copy = object;
    for (const std::string key : {"k99", "k37", "k1"}) {
        EXPECT_EQ(object.erase(key), 1);
    }
    // With k99 already gone, the first ten are k98 down to k89. That leaves 100 - 3 - 10 = 87
    // members, and "new" makes 88.
    object.erase(object.begin(), std::next(object.begin(), 10));
    object["new"] = true;
    ASSERT_EQ(object.size(), 88);
    EXPECT_EQ(object.begin().key(), "k88");
    EXPECT_EQ(object.back(), true);
    for (int i = 0; i < 100; ++i) {
        const std::string key = Format("k{0}", i);
        // Looking up each key after erasing from the middle and the front shows that the index
        // still agrees with the shifted positions.
        EXPECT_EQ(object.contains(key), i < 89 && i != 37 && i != 1) << key;
        EXPECT_EQ(copy.at(key), i == 50 ? Json("again") : Json(i)) << key;
    }
    EXPECT_EQ(copy, ParseJson(text));
    EXPECT_NE(ParseJson(R"({"a":1,"b":2})"), ParseJson(R"({"b":2,"a":1})")) << "members compare in order";
}

TEST(Json, LimitsNestingButNotBracketsInText) {
    // Real nesting is two deep. The escaped quote must not end the string, or the brackets after
    // it would count.
    EXPECT_NO_THROW(ParseJson(R"([["\"[[[", "\\"], {}])", 2));
    // Here the object is a third level. Counting the brackets inside the string as closing ones
    // would hide it.
    EXPECT_THROW(ParseJson(R"([["\\]]", {}]])", 2), FormatError);
    EXPECT_THROW(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')), FormatError);
}

} // namespace
} // namespace Base
