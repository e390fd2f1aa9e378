#pragma once

#include "base/enum_names.h"
#include "base/errors.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Base {

namespace Detail {

void AppendInteger(std::string& out, std::uint64_t bits, bool isSigned, std::size_t bytes,
                   std::string_view specifier);
void AppendReal(std::string& out, float value, std::string_view specifier);
void AppendReal(std::string& out, double value, std::string_view specifier);

template <class T>
void AppendValue(std::string& out, const std::optional<T>& value, std::string_view specifier);

template <class T>
void AppendValue(std::string& out, const T& value, [[maybe_unused]] std::string_view specifier) {
    if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
        return;
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T), specifier);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendReal(out, value, specifier);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const std::string_view name = EnumName(value); !name.empty() && specifier.empty()) {
                out += name;
                return;
            }
        }
        AppendInteger(out, static_cast<std::uint64_t>(value), std::is_signed_v<std::underlying_type_t<T>>,
                      sizeof(T), specifier);
    } else if constexpr (std::is_pointer_v<T>) {
        out += value != nullptr ? value : "";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        out += DescribeException(value);
    } else if constexpr (requires { value.ToString(specifier); }) {
        out += value.ToString(specifier);
    } else if constexpr (requires { value.native(); }) {
        out += value.native();
    } else {
        out += value.ToString();
    }
}

template <class T>
void AppendValue(std::string& out, const std::optional<T>& value, std::string_view specifier) {
    if (value) {
        AppendValue(out, *value, specifier);
    }
}

} // namespace Detail

/// A view of one argument of `Format`. It does not keep the value alive.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value) : value_(&value), append_(&Append<T>) {}

    void AppendTo(std::string& out, std::string_view specifier) const { append_(out, value_, specifier); }

private:
    template <class T>
    static void Append(std::string& out, const void* value, std::string_view specifier) {
        Detail::AppendValue(out, *static_cast<const T*>(value), specifier);
    }

    const void* value_;
    void (*append_)(std::string&, const void*, std::string_view);
};

using FormatArguments = std::span<const FormatArgument>;

/// `Format` for arguments that are handed on, or whose number is known only at run time.
std::string FormatList(std::string_view format, FormatArguments arguments);

/// Fills "{0}" and "{1:specifier}" placeholders, in any order; "{{" and "}}" stand for braces. A missing
/// argument, a stray brace or an unknown specifier of a number raises `FormatError`. No locale applies.
///
/// Booleans give "True" and "False"; enumerations their name (see enum_names.h), else their number; absent
/// values nothing; exceptions their full text; floats the shortest digits that read back exactly; a class its
/// `ToString()` or `ToString(specifier)`. Numbers take "0.00" (that many digits, halves away from zero), and
/// integers also "X" or "x" with an optional least number of digits. Any value takes "q", which sets its text
/// in double quotes as `Quote` does, cut after `kQuotedLength` bytes and followed by its length: the form for
/// every value of a message that may come from outside.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(format, arguments);
}

/// The text that "{0}" gives for the value.
template <class T>
std::string ToText(const T& value) {
    std::string text;
    Detail::AppendValue(text, value, {});
    return text;
}

} // namespace Base
