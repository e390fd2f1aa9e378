#include "base/json.h"

#include "base/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Json, KeepsOrderIntegersAndText) {
    const std::string text = R"({"z":9007199254740993,"a":["한",null]})";
    EXPECT_EQ(DumpJson(ParseJson("\xEF\xBB\xBF" + text)), text);
    EXPECT_EQ(DumpJson(Json("a\xFFz")), "\"a\uFFFDz\"");
}

TEST(Json, MalformedTextIsAFormatError) {
    for (const char* text : {"", "{", "[1] 2", "1e999", "\"\\"}) {
        EXPECT_THROW(ParseJson(text), FormatError) << text;
    }
    EXPECT_THAT([] { ParseJson("{\n\"a\": ?}"); },
                testing::ThrowsMessage<FormatError>(testing::StartsWith("parse error at line 2")));
}

TEST(Json, LimitsNestingButNotBracketsInText) {
    EXPECT_NO_THROW(ParseJson(R"([["\"[[[", "\\"], {}])", 2));
    EXPECT_THROW(ParseJson(R"([["\\]]", {}]])", 2), FormatError);
    EXPECT_THROW(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')), FormatError);
}

} // namespace
} // namespace Base
