#pragma once

#include <cmath>
#include <limits>

namespace Base {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined for crossed limits: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Every `Lerp` clamps `t` to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where the value lies between the ends, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0;
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Equal to within a millionth of the larger value.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

/// Wraps the value into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::fabs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline double Round(double value) {
    return std::nearbyint(value);
}

/// Rounds towards zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
template <class Integer = int>
constexpr Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}

inline int RoundToInt(double value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

} // namespace Base
