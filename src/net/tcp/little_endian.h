/*
 * Converts between 32-bit words and bytes, lowest byte first, by shifts that give the same result
 * on any machine.
 */
#pragma once

#include <cstdint>

namespace Quarlow::Net::TCP::Util {

/// The little-endian word in four bytes, at any alignment.
inline std::uint32_t Pack4(const std::uint8_t* bytes) {
    // The bytes 78 56 34 12 in hexadecimal give 0x12345678.
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

inline void Unpack4(std::uint32_t word, std::uint8_t* bytes) {
    bytes[0] = static_cast<std::uint8_t>(word);
    bytes[1] = static_cast<std::uint8_t>(word >> 8);
    bytes[2] = static_cast<std::uint8_t>(word >> 16);
    bytes[3] = static_cast<std::uint8_t>(word >> 24);
}

} // namespace Quarlow::Net::TCP::Util
