#pragma once

#include "base/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Channels run from 0 to 1, but are not clamped. Opaque unless an alpha is given.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// From sRGB to linear light. Alpha is kept.
    Color Linear() const;
    std::string ToString() const;

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    /// With the tolerance of vectors.
    constexpr bool operator==(const Color& c) const {
        return Vector4{r, g, b, a} == Vector4{c.r, c.g, c.b, c.a};
    }
};

/// One byte for each channel. Opaque unless an alpha is given.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

constexpr Vector4 ToVector4(Color c) {
    return {c.r, c.g, c.b, c.a};
}
constexpr Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
constexpr Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
/// Clamps and rounds.
Color32 ToColor32(Color color);

constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// The sRGB transfer curve and its inverse.
float GammaToLinear(float value);
float LinearToGamma(float value);

/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the basic colour names, in any case.
std::optional<Color> TryParseHtmlColor(std::string_view text);

} // namespace Base
