/*
 * Converts colors between float channels, bytes, HTML text and linear values. Names and "#" forms
 * both end in `ParseHexDigits`, so a name is only an alias for its digits.
 */
#include "base/math/color.h"

#include "base/format.h"
#include "base/text.h"

#include <array>
#include <charconv>

namespace Base {
namespace {

struct NamedColor {
    std::string_view name;
    std::string_view digits;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", "00ffff"},    {"black", "000000"},    {"blue", "0000ff"},      {"brown", "a52a2a"},
    {"cyan", "00ffff"},    {"darkblue", "00008b"}, {"fuchsia", "ff00ff"},   {"gray", "808080"},
    {"green", "008000"},   {"grey", "808080"},     {"lightblue", "add8e6"}, {"lime", "00ff00"},
    {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
    {"orange", "ffa500"},  {"purple", "800080"},   {"red", "ff0000"},       {"silver", "c0c0c0"},
    {"teal", "008080"},    {"white", "ffffff"},    {"yellow", "ffff00"},
};

std::optional<Color> ParseHexDigits(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return std::nullopt;
    }
    // Three or four digits give one to a channel, six or eight give two. Alpha stays 255 unless
    // the text holds a fourth channel.
    const std::size_t width = count <= 4 ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < count / width; ++i) {
        const char* first = digits.data() + i * width;
        // Parsing stops at the first character that is no hex digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) {
            return std::nullopt;
        }
        if (width == 1) {
            // Doubles the digit: 8 becomes 0x88, and f becomes 0xff.
            channels[i] = static_cast<std::uint8_t>(channels[i] * 0x11);
        }
    }
    return ToColor(Color32{channels[0], channels[1], channels[2], channels[3]});
}

std::uint8_t ToByte(float channel) {
    // Clamped first, so that 1.5 gives 255 instead of a number too large for a byte.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

} // namespace

// Alpha is coverage, not light, and stays off the curve.
Color Color::Linear() const {
    return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}

std::string Color::ToString() const {
    return Format("RGBA({0:0.000}, {1:0.000}, {2:0.000}, {3:0.000})", r, g, b, a);
}

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The sRGB curve, straight near zero and a power above. Negative input takes the straight part, so
// `pow` never gets a negative base; values above 1 are not clamped.
float GammaToLinear(float value) {
    return static_cast<float>(value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
}

float LinearToGamma(float value) {
    return static_cast<float>(value <= 0.0031308f ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055);
}

// Digits count only after "#": "#f00" and "red" give the same color, "ff0000" none.
std::optional<Color> TryParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexDigits(text.substr(1));
    }
    for (const auto& [name, digits] : kNamedColors) {
        if (EqualsIgnoreCase(text, name)) {
            return ParseHexDigits(digits);
        }
    }
    return std::nullopt;
}

} // namespace Base
