/*
 * Implements the ChaCha20 stream cipher. `ChaCha20Block` turns its sixteen state words into 64
 * bytes of keystream at a time, and `ChaCha20Cipher` XORs them over the data, remembering how much
 * of the block is used. Two sides stay in step only if they process the same number of bytes in
 * the same order.
 */
#include "net/tcp/chacha20.h"

#include "base/format.h"
#include "net/tcp/little_endian.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Quarlow::Net::TCP {
namespace {

using Words = std::array<std::uint32_t, 16>;

constexpr std::string_view kSigma = "expand 32-byte k";
constexpr int kDoubleRounds = 10;

// Needs a length that is a multiple of 4: the constant fills words 0 to 3, the key 4 to 11 and the
// nonce 13 to 15.
void PackWords(std::string_view bytes, std::uint32_t* words) {
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        *words++ = Util::Pack4(reinterpret_cast<const std::uint8_t*>(&bytes[i]));
    }
}

template <int A, int B, int C, int D>
void QuarterRound(Words& x) {
    x[D] = std::rotl(x[D] ^ (x[A] += x[B]), 16);
    x[B] = std::rotl(x[B] ^ (x[C] += x[D]), 12);
    x[D] = std::rotl(x[D] ^ (x[A] += x[B]), 8);
    x[B] = std::rotl(x[B] ^ (x[C] += x[D]), 7);
}

void Xor(std::span<std::uint8_t> data, const std::uint8_t* keystream) {
    std::size_t i = 0;
    for (std::uint64_t word = 0, key = 0; i + sizeof word <= data.size(); i += sizeof word) {
        // `memcpy` because the data may not be aligned for a 64-bit access. Of 20 bytes, two words
        // cover 16 and the loop below does the last 4.
        std::memcpy(&word, &data[i], sizeof word);
        std::memcpy(&key, keystream + i, sizeof key);
        word ^= key;
        std::memcpy(&data[i], &word, sizeof word);
    }
    for (; i < data.size(); ++i) {
        data[i] ^= keystream[i];
    }
}

} // namespace

ChaCha20Block::ChaCha20Block(std::string_view key, std::string_view nonce, std::uint32_t counter) {
    if (key.size() != 32) {
        throw Base::ArgumentError(Base::Format("Key length must be 32. Actual: {0}", key.size()));
    }
    if (nonce.size() != 12) {
        throw Base::ArgumentError(Base::Format("Nonce length must be 12. Actual: {0}", nonce.size()));
    }
    PackWords(kSigma, &state_[0]);
    PackWords(key, &state_[4]);
    SetCounter(counter);
    PackWords(nonce, &state_[kCounterWord + 1]);
}

void ChaCha20Block::Next(std::span<std::uint8_t, kSize> result) {
    Words x = state_;
    for (int round = 0; round < kDoubleRounds; ++round) {
        // Four column rounds, then four diagonal ones; ten such pairs make the cipher's 20 rounds.
        QuarterRound<0, 4, 8, 12>(x);
        QuarterRound<1, 5, 9, 13>(x);
        QuarterRound<2, 6, 10, 14>(x);
        QuarterRound<3, 7, 11, 15>(x);
        QuarterRound<0, 5, 10, 15>(x);
        QuarterRound<1, 6, 11, 12>(x);
        QuarterRound<2, 7, 8, 13>(x);
        QuarterRound<3, 4, 9, 14>(x);
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Adding the input state keeps the rounds from being run backwards to the key.
        Util::Unpack4(x[i] + state_[i], &result[4 * i]);
    }
    ++state_[kCounterWord];
}

void ChaCha20Cipher::EncryptBytes(std::span<std::uint8_t> data) {
    while (!data.empty()) {
        if (position_ == 0) {
            block_.Next(keystream_);
        }
        const std::size_t count = std::min(data.size(), keystream_.size() - position_);
        Xor(data.first(count), &keystream_[position_]);
        data = data.subspan(count);
        // A block used to its end wraps to 0, which asks for a new one. From a fresh cipher, 100
        // bytes take 64 and then 36; a next call with 40 takes the 28 left over, then 12 of a
        // third block.
        position_ = (position_ + count) % keystream_.size();
    }
}

void ChaCha20Cipher::EncryptBytes(std::span<std::uint8_t> output, std::span<const std::uint8_t> input) {
    if (output.size() < input.size()) {
        throw Base::ArgumentError("The output is shorter than the input.");
    }
    std::ranges::copy(input, output.begin());
    ResetPosition();
    EncryptBytes(output.first(input.size()));
}

} // namespace Quarlow::Net::TCP
