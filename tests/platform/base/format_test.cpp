/*
 * Checks positional formatting and ToText by comparing exact output strings. The enums and their
 * EnumNames overloads supply cases for printing enumerators by name, and EnumFromName is read
 * against the same tables. One enum has no overload, so it shows the numeric fallback. Later tests
 * pin float digits, decimal patterns and hexadecimal widths.
 */
#include "base/format.h"

#include "base/math/vector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

// The gap and the negative value show that names are matched by value, not by position in a list
// from zero.
enum class Phase { Began, Moved, Ended = -4 };

// The parameter is unnamed because only its type matters: it selects the overload for this enum.
constexpr auto EnumNames(Phase) {
    using enum Phase;
    return Base::Enumerators<Began, Moved, Ended>();
}

struct Door {
    enum State : char { Open, Shut };

    friend constexpr auto EnumNames(State) { return Base::Enumerators<Open, Shut>(); }
};

enum class Renamed { First };

constexpr auto EnumNames(Renamed) {
    return std::array{Base::EnumEntry(Renamed::First, "1st")};
}

enum class Unnamed { Three = 3 };

using namespace Base;

TEST(Format, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b"), "unused"), "b-a-b");
    // Doubled braces stand for one brace, and inserted text is not scanned again: the argument
    // "{1}" comes out as it is, although no argument 1 exists.
    EXPECT_EQ(Format("{{{0}}} {{0}}", "{1}"), "{{1}} {0}");
    EXPECT_EQ(Format(""), "");
}

TEST(Format, RefusesBrokenFormats) {
    // With one argument only index 0 is valid, so "{1}" fails too. The last entry is an index too
    // large for 64 bits.
    for (const char* format : {"{1}", "{", "}", "{0", "a}b", "{}", "{-1}", "{a}", "{0:Q}", "{0:0.0.0}",
                               "{0:X999}", "{99999999999999999999}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(Format, WritesEachKindOfValue) {
    const char* noText = nullptr;
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, false, 'c', std::uint8_t{200}), "True False c 200");
    // An empty optional, nullptr and a null character pointer each write nothing, while a filled
    // optional passes its format on to the value: 255 under X gives FF.
    EXPECT_EQ(Format("[{0}{1}{2}]{3:X}", std::optional<std::string>(), nullptr, noText, std::optional(255)),
              "[]FF");
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToText(IoError("gone")), "IoError: gone");
    EXPECT_EQ(ToText(std::filesystem::path("a/b")), "a/b");
    EXPECT_EQ(ToText(Vector2{1, -0.5f}), "(1.00, -0.50)");
}

TEST(Format, QuotesAnyValueCutToAReadableLength) {
    const std::string longText = std::string(99, 'a') + "\xC3\xA9z";
    EXPECT_EQ(Format("{0:q} {1:q} {2:q}", "door", 7, Unnamed::Three), "\"door\" \"7\" \"3\"");
    // The text is 99 + 2 + 1 = 102 bytes. A cut at 100 would split the two-byte character, so it
    // falls back to 99, and the count given is that of the whole text.
    EXPECT_EQ(Format("{0:q}", longText), "\"" + std::string(99, 'a') + "...\" (102 bytes)");
    EXPECT_EQ(Format("{0:q}", std::string(100, 'b')), "\"" + std::string(100, 'b') + "\"");
}

TEST(Format, NamesEnumerators) {
    EXPECT_EQ(Format("{0} {1} {2}", Phase::Ended, Door::Shut, Renamed::First), "Ended Shut 1st");
    // Values without an enumerator are written as numbers. 65 must not come out as "A", although
    // the underlying type is char.
    EXPECT_EQ(Format("{0} {1} {2}", static_cast<Phase>(9), static_cast<Door::State>(65), Unnamed::Three),
              "9 65 3");
    EXPECT_EQ(EnumFromName<Phase>("Ended"), Phase::Ended);
    EXPECT_EQ(EnumFromName<Phase>("ended"), std::nullopt);
}

TEST(Format, WritesFloatsWithTheFewestDigits) {
    // Negative zero loses its sign, and 0.0001 is still written plainly where 1.5e-5 takes an
    // exponent of at least two digits.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},          {-0.0f, "0"},      {0.1f, "0.1"},
        {-2.5f, "-2.5"},      {1200.0f, "1200"}, {0.0001f, "0.0001"},
        {1.5e-5f, "1.5E-05"}, {1e20f, "1E+20"},  {-kInfinity, "-Infinity"},
        {NAN, "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToText(value), text);
    }
    EXPECT_EQ(ToText(0.1 + 0.2), "0.30000000000000004");
}

TEST(Format, RoundsToAPatternWithHalvesAwayFromZero) {
    // Rounding follows the shortest decimal form: the double nearest 2.675 lies slightly below it,
    // yet -2.675 gives -2.68. A result that rounds to zero drops its sign, as -0.001 shows.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},      {0.125, "0.13"}, {-2.675, "-2.68"},  {0.005, "0.01"},     {0.0009, "0.00"},
        {-0.001, "0.00"}, {0.096, "0.10"}, {99.995, "100.00"}, {1e6, "1000000.00"}, {1.994, "1.99"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Format("{0:0.00}", value), text);
    }
    EXPECT_EQ(Format("{0:0.00} {1:000} {2:0}", 3, -7, 0.5), "3.00 -007 1");
}

TEST(Format, WritesHexadecimalAtTheWidthOfTheType) {
    // Negative numbers appear in two's complement at their own width: 8 digits for an int, 16 for
    // a 64-bit integer.
    EXPECT_EQ(Format("{0:X} {1:X} {2:x2} {3:X}", 48879, -1, 10, std::int64_t{-2}),
              "BEEF FFFFFFFF 0a FFFFFFFFFFFFFFFE");
}

} // namespace
