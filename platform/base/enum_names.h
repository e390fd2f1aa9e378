#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

/// An enumeration names its values once, beside its definition and in its own namespace. Formatting, saved
/// fields and the Lua bindings all read that declaration:
///
///     enum class Phase { Began, Moved, Ended = 4 };
///
///     constexpr auto EnumNames(Phase) {
///         using enum Phase;
///         return Base::Enumerators<Began, Moved, Ended>();
///     }
///
/// Inside a class, declare the function as a `friend`. Where a name must differ from the enumerator's, return
/// `std::array{Base::EnumEntry(Began, "began"), ...}` instead.
namespace Base {

struct EnumEntry {
    template <class Enum>
    constexpr EnumEntry(Enum value, std::string_view name)
        : value(static_cast<std::int64_t>(value)), name(name) {}

    std::int64_t value;
    std::string_view name;
};

namespace Detail {

/// Cuts the enumerator out of the compiler's "... [with auto Value = Space::Phase::Began; ...]".
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.substr(text.find_last_of(": ") + 1);
}

} // namespace Detail

template <auto... Values>
constexpr std::array<EnumEntry, sizeof...(Values)> Enumerators() {
    return {EnumEntry(Values, Detail::EnumeratorName<Values>())...};
}

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    EnumNames(value);
};

namespace Detail {

template <class Enum>
inline constexpr auto kEnumEntries = EnumNames(Enum{});

} // namespace Detail

/// In the order of the declaration. The entries live as long as the program.
template <NamedEnum Enum>
constexpr std::span<const EnumEntry> EnumEntries() {
    return Detail::kEnumEntries<Enum>;
}

/// Empty for a value without a name.
constexpr std::string_view FindEnumName(std::span<const EnumEntry> entries, std::int64_t value) {
    for (const EnumEntry& entry : entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

constexpr std::optional<std::int64_t> FindEnumValue(std::span<const EnumEntry> entries,
                                                    std::string_view name) {
    for (const EnumEntry& entry : entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

/// Empty for a value without a name.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    return FindEnumName(EnumEntries<Enum>(), static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    if (const auto value = FindEnumValue(EnumEntries<Enum>(), name)) {
        return static_cast<Enum>(*value);
    }
    return std::nullopt;
}

} // namespace Base
