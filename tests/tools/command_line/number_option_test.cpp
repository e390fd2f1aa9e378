/*
 * Checks how numeric command line options are read by sending words through a CLI11 parser, as a
 * program would. A helper class registers one option per number type; the callback formats the
 * accepted number into a string, and a refusal comes back as the text of the parse exception, so
 * both outcomes are compared as plain text. The test walks a table of option, value and expected
 * text, and builds a new parser for each row, so no row sees the state of an earlier one.
 */
#include "command_line/number_option.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <cstdint>

namespace CommandLine {
namespace {

/// A parser with an option of each kind, which prints what it took.
class Parser {
public:
    Parser() {
        // This range is as wide as its type, so a value one past the top, 9223372036854775808, has
        // no int64 to be compared as. It has to be refused while the digits are converted.
        Add<std::int64_t>("--count", {.least = 0, .most = INT64_MAX});
        Add<std::uint64_t>("--seed", {.least = 0, .most = UINT64_MAX});
        // Here 65536 still fits in an int, so the range does the refusing and not the width of the
        // type.
        Add<int>("--port", {.least = 0, .most = 65535});
        Add<std::uint32_t>("--slow", {.least = 0, .most = UINT32_MAX, .unit = "milliseconds"});
        // With leastExcluded the lower bound becomes "more than 0", which is why "0" and "-0" are
        // refused here while --count takes "-0" as 0.
        Add<double>("--step", {.least = 0, .most = 3600, .unit = "seconds", .leastExcluded = true});
    }

    /// What the option took, or the message that refused it.
    std::string Parse(const std::string& option, const std::string& value) {
        // The first word is the program's name, which the parser does not read as an option. The
        // count of 3 below must match this array, and an empty value still counts as a word.
        const char* const argv[] = {"program", option.c_str(), value.c_str()};
        try {
            parser_.parse(3, argv);
        } catch (const CLI::ParseError& error) {
            return error.what();
        }
        return taken_;
    }

private:
    template <class Number>
    void Add(const std::string& name, const NumberRange<Number>& range) {
        // The callback keeps this and writes to taken_ while parser_ runs, so the object must stay
        // where it was built.
        AddNumberOption<Number>(
            parser_, name, "N", range, [this](Number number) { taken_ = Base::Format("{0}", number); }, "");
    }

    CLI::App parser_;
    std::string taken_;
};

TEST(NumberOption, TakesDecimalNumbersInItsRangeAndSaysWhatItTakesOtherwise) {
    // Each prefix stops after "not ", and a row adds the refused value in quotes, exactly as it
    // was typed.
    const std::string count = "--count takes a whole number from 0 to 9223372036854775807, not ";
    const std::string seed = "--seed takes a whole number from 0 to 18446744073709551615, not ";
    const std::string port = "--port takes a whole number from 0 to 65535, not ";
    const std::string slow = "--slow takes a whole number of milliseconds from 0 to 4294967295, not ";
    const std::string step = "--step takes a number of seconds more than 0 and at most 3600, not ";
    // Leading zeros do not mean octal: "010" gives 10, not 8. For --step, 1e400 is too large for a
    // double and 1e-400 too small, and both are refused instead of becoming infinity or 0.
    const struct {
        std::string option;
        std::string value;
        std::string result; ///< The number taken, or the message.
    } cases[] = {
        {"--count", "10", "10"},
        {"--count", "010", "10"},
        {"--count", "000", "0"},
        {"--count", "+10", "10"},
        {"--count", " 10\t", "10"},
        {"--count", "-0", "0"},
        {"--count", "9223372036854775807", "9223372036854775807"},
        {"--count", "9223372036854775808", count + "\"9223372036854775808\""},
        {"--count", "99999999999999999999", count + "\"99999999999999999999\""},
        {"--count", "-1", count + "\"-1\""},
        {"--count", "", count + "\"\""},
        {"--count", " ", count + "\" \""},
        {"--count", "abc", count + "\"abc\""},
        {"--count", "0x10", count + "\"0x10\""},
        {"--count", "1e3", count + "\"1e3\""},
        {"--count", "10.0", count + "\"10.0\""},
        {"--count", "1 0", count + "\"1 0\""},
        {"--count", "++1", count + "\"++1\""},
        {"--seed", "010", "10"},
        {"--seed", "18446744073709551615", "18446744073709551615"},
        {"--seed", "18446744073709551616", seed + "\"18446744073709551616\""},
        {"--seed", "99999999999999999999999", seed + "\"99999999999999999999999\""},
        {"--seed", "-1", seed + "\"-1\""},
        {"--seed", "", seed + "\"\""},
        {"--port", "0", "0"},
        {"--port", "08080", "8080"},
        {"--port", "65535", "65535"},
        {"--port", "65536", port + "\"65536\""},
        {"--port", "0x50", port + "\"0x50\""},
        {"--slow", "4294967295", "4294967295"},
        {"--slow", "4294967296", slow + "\"4294967296\""},
        {"--slow", "1e3", slow + "\"1e3\""},
        {"--step", "0.02", "0.02"},
        {"--step", ".5", "0.5"},
        {"--step", "5.", "5"},
        {"--step", "2e-2", "0.02"},
        {"--step", "+0.02", "0.02"},
        {"--step", "3600", "3600"},
        {"--step", "0", step + "\"0\""},
        {"--step", "-0", step + "\"-0\""},
        {"--step", "3600.001", step + "\"3600.001\""},
        {"--step", "1e400", step + "\"1e400\""},
        {"--step", "1e-400", step + "\"1e-400\""},
        {"--step", "inf", step + "\"inf\""},
        {"--step", "nan", step + "\"nan\""},
        {"--step", "0x1p-4", step + "\"0x1p-4\""},
        {"--step", "0,5", step + "\"0,5\""},
        {"--step", "", step + "\"\""},
    };
    for (const auto& [option, value, result] : cases) {
        EXPECT_EQ(Parser().Parse(option, value), result) << option << " '" << value << "'";
    }
}

} // namespace
} // namespace CommandLine
