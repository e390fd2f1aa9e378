#pragma once

#include <cstdint>
#include <span>

namespace Quarlow::Net::TCP::CRC32 {

/// Continues the standard reflected CRC-32 over `data`. A checksum starts from 0.
std::uint32_t Calc(std::uint32_t crc, std::span<const std::uint8_t> data);

} // namespace Quarlow::Net::TCP::CRC32
