#include "base/format.h"

#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Base {
namespace {

/// The magnitude of a finite number: 0.digits times ten to the power of `point`.
struct Decimal {
    std::string digits;
    int point = 0;

    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

/// Accepts nothing but digits.
template <class Integer>
bool ReadWhole(std::string_view text, Integer& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void RefuseSpecifier(std::string_view specifier) {
    throw FormatError(Format("Unknown number format {0:q}.", specifier));
}

/// The fewest digits that read back as the same value.
template <class Real>
Decimal ShortestDecimal(Real value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr);
    const std::size_t mark = text.find('e');
    int exponent = 0;
    ReadWhole(TrimStart(text.substr(mark + 1), "+"), exponent);
    return {Replace(text.substr(0, mark), ".", ""), exponent + 1};
}

/// Halves go away from zero.
void RoundToPlaces(Decimal& number, int places) {
    const int kept = number.point + places;
    const bool up = number.DigitAt(kept) >= '5';
    number.digits.resize(static_cast<std::size_t>(std::max(kept, 0)), '0');
    if (!up) {
        return;
    }
    while (number.digits.ends_with('9')) {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.digits.push_back('1');
        ++number.point;
    } else {
        ++number.digits.back();
    }
}

void AppendFixed(std::string& out, const Decimal& number, bool negative, int leastWholeDigits, int places) {
    if (negative && number.digits.find_first_not_of('0') != std::string::npos) {
        out += '-';
    }
    for (int i = std::min(0, number.point - leastWholeDigits); i < number.point + places; ++i) {
        if (i == number.point) {
            out += '.';
        }
        out += number.DigitAt(i);
    }
}

/// For specifiers such as "0", "000" and "0.00".
void AppendByPattern(std::string& out, Decimal number, bool negative, std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    if (whole.empty() || !Trim(whole, "0").empty() || !Trim(fraction, "0").empty()) {
        RefuseSpecifier(pattern);
    }
    const int places = static_cast<int>(fraction.size());
    RoundToPlaces(number, places);
    AppendFixed(out, number, negative, static_cast<int>(whole.size()), places);
}

/// Plain from 0.0001 to below 1E+15, with an exponent outside that range.
void AppendShortest(std::string& out, Decimal number, bool negative) {
    const int exponent = number.point - 1;
    const bool plain = exponent >= -4 && exponent < 15;
    if (!plain) {
        number.point = 1;
    }
    AppendFixed(out, number, negative, 1, std::max(0, static_cast<int>(number.digits.size()) - number.point));
    if (!plain) {
        out += fmt::format("E{:+03}", exponent);
    }
}

template <class Real>
void AppendAnyReal(std::string& out, Real value, std::string_view specifier) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else if (specifier.empty()) {
        AppendShortest(out, ShortestDecimal(value), value < 0);
    } else {
        AppendByPattern(out, ShortestDecimal(value), value < 0, specifier);
    }
}

void AppendHexadecimal(std::string& out, std::uint64_t bits, std::string_view specifier) {
    std::uint8_t width = 1;
    if (specifier.size() > 1 && !ReadWhole(specifier.substr(1), width)) {
        RefuseSpecifier(specifier);
    }
    const std::string digits = fmt::format("{:0{}x}", bits, int{width});
    out += specifier.front() == 'X' ? ToUpper(digits) : digits;
}

/// `placeholder` is what stands between the braces.
void AppendPlaceholder(std::string& out, std::string_view placeholder, std::string_view format,
                       FormatArguments arguments) {
    const std::size_t colon = placeholder.find(':');
    std::size_t index = 0;
    if (!ReadWhole(placeholder.substr(0, colon), index)) {
        throw FormatError(Format("Malformed placeholder in the format {0:q}.", format));
    }
    if (index >= arguments.size()) {
        throw FormatError(Format("No argument {0} for the format {1:q}.", index, format));
    }
    const std::string_view specifier = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    if (specifier == "q") {
        std::string text;
        arguments[index].AppendTo(text, "");
        out += Quote(text);
    } else {
        arguments[index].AppendTo(out, specifier);
    }
}

} // namespace

void Detail::AppendInteger(std::string& out, std::uint64_t bits, bool isSigned, std::size_t bytes,
                           std::string_view specifier) {
    if (specifier.starts_with('X') || specifier.starts_with('x')) {
        AppendHexadecimal(out, bits & (~std::uint64_t{0} >> (64 - 8 * bytes)), specifier);
        return;
    }
    const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
    const std::string digits = std::to_string(negative ? 0 - bits : bits);
    AppendByPattern(out, {digits, static_cast<int>(digits.size())}, negative,
                    specifier.empty() ? "0" : specifier);
}

void Detail::AppendReal(std::string& out, float value, std::string_view specifier) {
    AppendAnyReal(out, value, specifier);
}

void Detail::AppendReal(std::string& out, double value, std::string_view specifier) {
    AppendAnyReal(out, value, specifier);
}

std::string FormatList(std::string_view format, FormatArguments arguments) {
    std::string out;
    out.reserve(format.size() + 16 * arguments.size());
    std::string_view rest = format;
    while (true) {
        const std::size_t brace = rest.find_first_of("{}");
        out += rest.substr(0, brace);
        if (brace == std::string_view::npos) {
            return out;
        }
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        if (close == 0 || close == std::string_view::npos) {
            throw FormatError(Format("Unmatched brace in the format {0:q}.", format));
        }
        AppendPlaceholder(out, rest.substr(1, close - 1), format, arguments);
        rest.remove_prefix(close + 1);
    }
}

} // namespace Base
