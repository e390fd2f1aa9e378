/*
 * Turns text into numbers and booleans. `ReadNumber` applies the strict rules and answers with an
 * error code, which `TryParse` flattens to an empty optional and `Parse` turns into one of two
 * exceptions. The templates are defined here, so the list at the end instantiates them for the
 * supported types.
 */
#include "base/parse.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

#include <charconv>

namespace Base {
namespace {

// `value` must come in as zero: `std::from_chars` leaves it untouched on failure, and the unsigned
// check reads it.
template <class Number>
std::errc ReadNumber(std::string_view text, Number& value) {
    text = Trim(text);
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    const std::string_view magnitude = text.substr(hasSign ? 1 : 0);
    // Refuses a second sign, "inf" and "nan".
    if (magnitude.find_first_of("0123456789.") != 0) {
        return std::errc::invalid_argument;
    }

    const bool negative = text.starts_with('-');
    // `std::from_chars` takes no plus, and a minus only for signed types. "+5" is thus read as
    // "5", while "-5" stays whole for a signed type and becomes "5" for an unsigned one.
    const std::string_view number = negative && std::is_signed_v<Number> ? text : magnitude;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Comes before `error` is looked at, so that "99999999999x" is malformed rather than out of
    // range. It also refuses "1.5" for an integer.
    if (end != number.data() + number.size()) {
        return std::errc::invalid_argument;
    }
    // "-0" passes as 0 here, while "-5" has left 5 in `value`.
    if (negative && std::is_unsigned_v<Number> && value != 0) {
        return std::errc::result_out_of_range;
    }
    return error;
}

} // namespace

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    return ReadNumber(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

template <class Number>
Number Parse(std::string_view text) {
    Number value{};
    const std::errc error = ReadNumber(text, value);
    if (error == std::errc::result_out_of_range) {
        throw OverflowError(Format("The number {0} is out of range.", Quote(text)));
    }
    if (error != std::errc()) {
        throw FormatError(Format("{0} is not a valid number.", Quote(text)));
    }
    return value;
}

std::optional<bool> TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

template std::int32_t Parse(std::string_view);
template std::uint32_t Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template std::uint64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

} // namespace Base
