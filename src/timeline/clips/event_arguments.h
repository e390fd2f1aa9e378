#pragma once

#include "core/vocabulary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::G7::TimeLine {

/// Drops the commas that may group the digits of a real number's whole part.
std::string WithoutGroupSeparators(std::string_view number);

/// The texts of an event clip, which its operation reads by position. A missing one raises `IndexOutOfRange`,
/// and one that is not the number asked for `FormatError` or `OverflowError`.
struct EventArguments {
    int Integer(std::size_t position) const;
    std::int16_t ShortInteger(std::size_t position) const;
    float Real(std::size_t position) const;
    /// Whether it is 1. A missing or empty text is off.
    bool Flag(std::size_t position) const;
    /// These read one text for each coordinate.
    Vector2Int Cell(std::size_t first) const { return {Integer(first), Integer(first + 1)}; }
    Vector2 Pair(std::size_t first) const { return {Real(first), Real(first + 1)}; }
    Vector3 Point(std::size_t first) const { return {Real(first), Real(first + 1), Real(first + 2)}; }

    /// Adds three texts, of 7 significant digits.
    void Append(Vector3 point);

    std::vector<std::string> texts;
};

} // namespace Quarlow::G7::TimeLine
