#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace Quarlow::FixedPoint {

/// Each bit as "True" or "False": from the lowest up, or with `reverse` from the highest down.
std::string BitsText(std::uint32_t bits, bool reverse);

/// A 32-bit number with 16 fraction bits. Its arithmetic wraps, and gives the same on every machine.
class FixedPoint {
public:
    static constexpr int kFractionBitCount = 16;
    static constexpr std::int32_t kOne = 1 << kFractionBitCount;

    constexpr FixedPoint() = default;
    constexpr FixedPoint(int number) : value_(number << kFractionBitCount) {}
    /// Truncates toward zero and saturates; NaN gives 0.
    constexpr FixedPoint(float number) : value_(Saturate(number * kOne)) {}

    /// The number times `kOne`.
    constexpr std::int32_t FixedValue() const { return value_; }
    constexpr void SetFixedValue(std::int32_t value) { value_ = value; }
    std::string GetBinary(bool reverse) const {
        return BitsText(static_cast<std::uint32_t>(value_), reverse);
    }

    /// Rounds down.
    constexpr explicit operator int() const { return value_ >> kFractionBitCount; }
    constexpr explicit operator float() const { return static_cast<float>(value_) / kOne; }

    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) { return Wrap(a.Wide() + b.Wide()); }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) { return Wrap(a.Wide() - b.Wide()); }
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        return Wrap((a.Wide() * b.Wide()) >> kFractionBitCount);
    }
    /// A zero divisor gives 0.
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) {
        return Wrap(b.value_ != 0 ? (a.Wide() << kFractionBitCount) / b.Wide() : 0);
    }

private:
    static constexpr std::int32_t Saturate(float value) {
        using Limits = std::numeric_limits<std::int32_t>;
        constexpr float kLimit = 0x1p31f;
        if (value > -kLimit && value < kLimit) {
            return static_cast<std::int32_t>(value);
        }
        return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
    }

    static constexpr FixedPoint Wrap(std::int64_t value) {
        FixedPoint number;
        number.value_ = static_cast<std::int32_t>(value);
        return number;
    }

    constexpr std::int64_t Wide() const { return value_; }

    std::int32_t value_ = 0;
};

} // namespace Quarlow::FixedPoint
