#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Base {

/// Reads a decimal number. Blanks around it and one sign are allowed; any other text, and a value that does
/// not fit `Number`, is refused. Floats may have a fraction and an exponent, and must be finite. No locale
/// applies. `Number` is a 32- or 64-bit integer, `float` or `double`.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// As `TryParse`, but raises `FormatError`, or `OverflowError` for a value that does not fit.
template <class Number>
Number Parse(std::string_view text);

/// "true" or "false" in any case, with blanks around it allowed.
std::optional<bool> TryParseBool(std::string_view text);

} // namespace Base
