/*
 * Draws repeatable numbers from one 64-bit state, which `NextBits` advances by a fixed step and
 * mixes in a copy; both `Range` overloads map such a draw to their interval.
 */
#include "base/random.h"

#include "base/errors.h"
#include "base/format.h"

#include <cmath>

namespace Base {

std::uint64_t Random::NextBits() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
    if (high < low) {
        throw ArgumentOutOfRange(Format("The random range from {0} to {1} is reversed.", low, high));
    }
    // Keeps `count` from being 0, which the remainder could not take, and spends no draw.
    if (high == low) {
        return low;
    }
    // The remainder's bias is below one in 2^32.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // For -3 and 4, `count` is 7, the remainder 0 to 6 and the result -3 to 3.
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float from, float to) {
    // The 24 bits left run from 0 to 0xFFFFFF, so the share can be exactly 0 or 1.
    const double share = static_cast<double>(NextBits() >> 40) / 0xFFFFFF;
    return static_cast<float>(std::lerp(double{from}, double{to}, share));
}

} // namespace Base
