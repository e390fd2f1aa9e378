#include "base/part_blanking.h"

#include <gtest/gtest.h>

#include <vector>

namespace Base {
namespace {

TEST(PartBlanking, EachRunOfOverlappingOccurrencesBecomesOneBlank) {
    const struct {
        std::string text;
        std::vector<std::string> parts;
        std::string blanked;
    } cases[] = {
        {"abc", {}, "abc"},
        {"abc", {""}, "abc"},
        {"xx secret yy secret", {"secret"}, "xx * yy *"},
        // One part within another, found first or last, and two that only overlap.
        {"zzabcdzz", {"bc", "abcd"}, "zz*zz"},
        {"zzabcdzz", {"ab", "abcd"}, "zz*zz"},
        {"abcdef", {"abcd", "cdef"}, "*"},
        {"abcdefcd", {"abcd", "cdef"}, "*cd"},
        // Parts that touch stay apart, and a repeated one is one run.
        {"aaaabbbb", {"aaaa", "bbbb"}, "**"},
        {"aaaaaaaa", {"aaa"}, "*"},
        {"aaaaabaaaa", {"aaaab", "aab"}, "a*aaaa"},
        {"\xff\x80\xffz", {"\x80\xff"}, "\xff*z"},
    };
    for (const auto& [text, parts, blanked] : cases) {
        EXPECT_EQ(BlankParts(text, parts, "*"), blanked) << text;
    }
}

TEST(PartBlanking, AFallbackMatchIsFoundAfterALongerPartFails) {
    // "abcx" fails at its last byte, where "bcy" begins to match through the fallback of "abc".
    EXPECT_EQ(BlankParts("abcyz", std::vector<std::string>{"abcx", "bcy"}, "*"), "a*z");
    EXPECT_EQ(BlankParts("ababac", std::vector<std::string>{"ababc", "bac"}, "*"), "aba*");
}

} // namespace
} // namespace Base
