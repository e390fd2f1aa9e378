/*
 * Checks an entry's name twice: its single characters, then its parts between slashes.
 */
#include "base/zip/zip_entry.h"

#include "base/text.h"

#include <algorithm>

namespace Base {

bool IsSafeEntryName(std::string_view name) {
    // Unsigned, or UTF-8 bytes from 0x80 up could count as control characters.
    const auto isForbidden = [](unsigned char character) { return character < ' ' || character == '\\'; };
    const auto isNoName = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
    // `Split` keeps empty parts, so "", "/a" and "a//b" all fail.
    return std::ranges::none_of(name, isForbidden) && std::ranges::none_of(Split(name, '/'), isNoName);
}

} // namespace Base
