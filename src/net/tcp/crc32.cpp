/*
 * Computes a CRC-32 sixteen bytes at a time, and the tail of up to fifteen bytes singly. Both
 * loops in `Calc` use look-up tables built at compile time and carry the same running remainder,
 * so where the slices end does not affect the result.
 */
#include "net/tcp/crc32.h"

#include "net/tcp/little_endian.h"

#include <array>

namespace Quarlow::Net::TCP::CRC32 {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320;
constexpr std::size_t kSlice = 16;

/// `kTables[n][byte]` is the remainder of that byte followed by n zero bytes, so the look-ups for a slice do
/// not wait for each other.
constexpr auto kTables = [] {
    std::array<std::array<std::uint32_t, 256>, kSlice> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t remainder = byte;
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit) {
                remainder = remainder >> 1 ^ (remainder & 1 ? kPolynomial : 0);
            }
            table[byte] = remainder;
        }
    }
    return tables;
}();

// The low byte of a little-endian word comes first in the data, so three more bytes of the word
// follow it.
template <std::size_t BytesAfter>
std::uint32_t RemainderOf(std::uint32_t word) {
    return kTables[BytesAfter + 3][word & 0xFF] ^ kTables[BytesAfter + 2][word >> 8 & 0xFF] ^
           kTables[BytesAfter + 1][word >> 16 & 0xFF] ^ kTables[BytesAfter][word >> 24];
}

} // namespace

std::uint32_t Calc(std::uint32_t crc, std::span<const std::uint8_t> data) {
    using Util::Pack4;
    // Undoes the inversion that ended the previous call, so a checksum can be continued over
    // several pieces.
    crc = ~crc;
    for (; data.size() >= kSlice; data = data.subspan(kSlice)) {
        // The running remainder covers only the first four bytes; the byte at index 0 has fifteen
        // after it and uses `kTables[15]`.
        crc = RemainderOf<0>(Pack4(&data[12])) ^ RemainderOf<4>(Pack4(&data[8])) ^
              RemainderOf<8>(Pack4(&data[4])) ^ RemainderOf<12>(Pack4(&data[0]) ^ crc);
    }
    for (const std::uint8_t byte : data) {
        crc = kTables[0][(crc ^ byte) & 0xFF] ^ crc >> 8;
    }
    return ~crc;
}

} // namespace Quarlow::Net::TCP::CRC32
