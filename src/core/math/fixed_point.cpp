/*
 * Spells out a number's bits as text, one word for each.
 */
#include "core/math/fixed_point.h"

#include "base/format.h"

namespace Quarlow::FixedPoint {

std::string BitsText(std::uint32_t bits, bool reverse) {
    constexpr int kBits = 32;
    std::string text;
    for (int i = 0; i < kBits; ++i) {
        // With `reverse`, `i` = 0 reads bit 31.
        text += Base::ToText(((bits >> (reverse ? kBits - 1 - i : i)) & 1) != 0);
    }
    return text;
}

} // namespace Quarlow::FixedPoint
