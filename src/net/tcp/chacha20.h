#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Quarlow::Net::TCP {

/// The block function of RFC 8439.
class ChaCha20Block {
public:
    static constexpr std::size_t kSize = 64;

    /// Raises `ArgumentError` unless the key has 32 bytes and the nonce 12.
    ChaCha20Block(std::string_view key, std::string_view nonce, std::uint32_t counter);

    /// Computes a block of keystream and advances the counter, which wraps.
    void Next(std::span<std::uint8_t, kSize> result);
    void SetCounter(std::uint32_t counter) { state_[kCounterWord] = counter; }

private:
    static constexpr std::size_t kCounterWord = 12;

    std::array<std::uint32_t, 16> state_;
};

/// Enciphers and deciphers, which are the same operation.
class ChaCha20Cipher {
public:
    ChaCha20Cipher(std::string_view key, std::string_view nonce, std::uint32_t counter)
        : block_(key, nonce, counter) {}

    /// Goes on in the keystream where the last call stopped.
    void EncryptBytes(std::span<std::uint8_t> data);
    /// Starts on a new block. Raises `ArgumentError` when `output` is the shorter.
    void EncryptBytes(std::span<std::uint8_t> output, std::span<const std::uint8_t> input);
    /// Drops the rest of the current block. The counter goes on.
    void ResetPosition() { position_ = 0; }

private:
    ChaCha20Block block_;
    std::array<std::uint8_t, ChaCha20Block::kSize> keystream_{};
    std::size_t position_ = 0; ///< In `keystream_`; at 0 the block is yet to be computed.
};

} // namespace Quarlow::Net::TCP
