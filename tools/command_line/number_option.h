#pragma once

#include "base/format.h"
#include "base/parse.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace CLI {
class App;
class Option;
} // namespace CLI

// The one rule by which the programs of tools/ read numbers from their command lines. A number is decimal:
// one sign at most, then digits, of which leading zeros mean nothing ("010" is ten, not eight); a number that
// need not be whole may also have a fraction and an exponent ("0.02", ".5", "2e-3"). Blanks around it are
// ignored, as wherever the system reads a number. Anything else is refused, and never cut to fit: an empty
// value, "0x10", "1e3" for a whole number, "inf", "nan", and a number outside the option's range.
namespace CommandLine {

/// What a numeric option takes. `Number` is `int`, `std::uint32_t`, `std::int64_t`, `std::uint64_t` or
/// `double`.
template <class Number>
struct NumberRange {
    Number least;
    Number most;
    std::string unit;           ///< Plural, such as "seconds"; empty for a plain number.
    bool leastExcluded = false; ///< Only numbers more than `least`.
};

/// Such as "a whole number from 0 to 65535", or "a number of seconds more than 0 and at most 3600".
template <class Number>
std::string Describe(const NumberRange<Number>& range) {
    std::string text = std::is_integral_v<Number> ? "a whole number" : "a number";
    if (!range.unit.empty()) {
        text += Base::Format(" of {0}", range.unit);
    }
    return text + Base::Format(range.leastExcluded ? " more than {0} and at most {1}" : " from {0} to {1}",
                               range.least, range.most);
}

/// The number that `text` gives, or none when the rule or the range refuses it.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text, const NumberRange<Number>& range) {
    const std::optional<Number> number = Base::TryParse<Number>(text);
    if (!number || *number < range.least || *number > range.most ||
        (range.leastExcluded && *number == range.least)) {
        return std::nullopt;
    }
    return number;
}

/// Parses the command line as `parser.parse(argc, argv)` does, but takes "--name=" with nothing after the
/// sign for the empty value, as "--name ''" is, where CLI11 would take the next word for it, even another
/// option. The messages of `parser.exit` then quote each word of the command line that they repeat, cut after
/// `Base::kQuotedLength` bytes.
void Parse(CLI::App& parser, int argc, const char* const* argv);

/// Adds an option whose value `take` reads, or refuses by returning false. A refused value ends the parse
/// with a `CLI::ValidationError`: "NAME takes TAKES, not "VALUE"". The help gives the description, and on a
/// line of its own what the option takes.
CLI::Option* AddOption(CLI::App& parser, const std::string& name, const std::string& typeName,
                       const std::string& takes, std::function<bool(std::string_view)> take,
                       const std::string& description);

/// Adds an option that takes a number of the range, and hands it to `take`.
template <class Number>
CLI::Option* AddNumberOption(CLI::App& parser, const std::string& name, const std::string& typeName,
                             const NumberRange<Number>& range, std::function<void(Number)> take,
                             const std::string& description) {
    const auto read = [range, take = std::move(take)](std::string_view text) {
        const std::optional<Number> number = ReadNumber(text, range);
        if (number) {
            take(*number);
        }
        return number.has_value();
    };
    return AddOption(parser, name, typeName, Describe(range), read, description);
}

} // namespace CommandLine
