/*
 * Turns an event clip's texts into numbers and flags when an operation asks for them, and turns a
 * position into texts that are read back the same way.
 */
#include "timeline/clips/event_arguments.h"

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"

#include <charconv>

namespace Quarlow::G7::TimeLine {

// Commas go only before the first ".", "e" or "E": "1,234.5" becomes "1234.5", but "1.2,3" keeps
// its comma and is left to the parser.
std::string WithoutGroupSeparators(std::string_view number) {
    const std::string_view whole = number.substr(0, number.find_first_of(".eE"));
    return Replace(whole, ",", "").append(number.substr(whole.size()));
}

int EventArguments::Integer(std::size_t position) const {
    return Parse<int>(At(texts, position));
}

std::int16_t EventArguments::ShortInteger(std::size_t position) const {
    const int value = Integer(position);
    if (!std::in_range<std::int16_t>(value)) {
        throw OverflowError(Format("The number {0} does not fit 16 bits.", value));
    }
    return static_cast<std::int16_t>(value);
}

float EventArguments::Real(std::size_t position) const {
    return Parse<float>(WithoutGroupSeparators(At(texts, position)));
}

bool EventArguments::Flag(std::size_t position) const {
    // The first two tests keep `Integer` from raising on a missing or empty text. "2" is off, and
    // "yes" still raises.
    return position < texts.size() && !texts[position].empty() && Integer(position) == 1;
}

void EventArguments::Append(Vector3 point) {
    // 1234.5678 is written "1234.568", and 12345678 as "1.234568e+07".
    constexpr int kDigits = 7;
    for (const float coordinate : {point.x, point.y, point.z}) {
        std::array<char, 32> text{};
        char* const begin = text.data();
        texts.emplace_back(
            begin,
            std::to_chars(begin, begin + text.size(), coordinate, std::chars_format::general, kDigits).ptr);
    }
}

} // namespace Quarlow::G7::TimeLine
