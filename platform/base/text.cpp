/*
 * Cuts, joins, trims, searches and quotes byte strings, and turns UTF-8 into code points and back.
 * The functions share no state; the longer ones are built from the shorter, as `Replace` is a
 * `Split` whose parts `Join` puts together again. Decoding and counting both step through the text
 * with `TakeCodePoint`, so they agree on the length of malformed input too. Nothing here raises
 * for bad UTF-8: it becomes `kReplacementCharacter`.
 */
#include "base/text.h"

#include <utf8proc.h>

#include <algorithm>

namespace Base {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// The bytes of a multi-byte UTF-8 character all lie outside the ASCII letters, so they pass
// unchanged and the text stays well formed.
char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Takes one code point, or one byte of a malformed sequence, off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &codePoint);
    // A malformed start still costs one byte, or the loops of the callers would never end.
    // "\xE2\x82", a character cut short, so gives two replacement characters.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : kReplacementCharacter;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // `find` would meet an empty separator at 0 each time and nothing would be taken off the
        // text, so the loop would not end.
        const std::size_t end = separator.empty() ? kNowhere : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == kNowhere) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents: a later part equal to the first still gets its
        // separator.
        if (&part != parts.data()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When every character goes, the search gives `npos`, and `substr` raises for a start beyond
    // the end; the size gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == kNowhere ? 0 : last + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNowhere;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on `Split` keeping empty parts: "aXbX" gives "a", "b" and "", which "-" joins to
    // "a-b-".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperLetter);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const char c : bytes) {
        // A plain `char` may be negative and would index before the digits. 0xE9 is 233: 233 / 16
        // = 14 gives "e", 233 % 16 = 9 gives "9".
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string Quote(std::string_view text) {
    if (text.size() <= kQuotedLength) {
        return '"' + std::string(text) + '"';
    }
    std::size_t cut = kQuotedLength;
    // `text[cut]` is the first byte left out, and exists because the text is longer than the
    // bound. If a three-byte character starts at 99, byte 100 continues it, so the cut moves to 99
    // and stops at its first byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // The bound falls within a character, which goes whole.
    }
    return '"' + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    // Enough for any text, as each code point takes at least one byte.
    codePoints.reserve(text.size());
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        AppendUtf8(text, codePoint);
    }
    return text;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form; replaced first, they leave a code
    // point that fits the four bytes.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) {
        codePoint = kReplacementCharacter;
    }
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        TakeCodePoint(text);
    }
    return count;
}

} // namespace Base
