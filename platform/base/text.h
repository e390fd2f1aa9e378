#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

inline constexpr std::string_view kBlanks = " \t\n\v\f\r";
/// What a malformed UTF-8 sequence or an invalid code point becomes.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

enum class EmptyParts { Keep, Drop };

/// With `Keep`, n separators give n + 1 parts, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
/// An empty separator matches nowhere.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);

/// The results are views into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kBlanks);
std::string_view WithoutByteOrderMark(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence, from the left, without looking into the replacements. An empty `from` matches
/// nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These three know only the ASCII letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The most of a value that `Quote` shows.
inline constexpr std::size_t kQuotedLength = 100;
/// The text in double quotes, for a message. A longer one than `kQuotedLength` bytes is cut, at a whole
/// character, and followed by its length, so that a huge value read from a file or a peer neither floods the
/// message nor passes for a short one: "1111..." (16777125 bytes).
std::string Quote(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);
/// The length of `DecodeUtf8(text)`.
std::size_t CountCodePoints(std::string_view text);

} // namespace Base
