/*
 * Hashes text and numbers with SipHash under a single key. Both `KeyedHash` overloads go through
 * `ProcessHash`, whose one hasher draws the key on first use and is only read after that. Equal
 * input therefore hashes alike within a run but not across runs, so a hash must not be saved or
 * sent elsewhere.
 */
#include "base/keyed_hash.h"

#include <array>
#include <bit>
#include <random>

namespace Base {
namespace {

class SipHash {
public:
    SipHash() {
        std::random_device device;
        for (std::uint64_t& half : key_) {
            half = (std::uint64_t{device()} << 32) | device();
        }
    }

    std::uint64_t operator()(std::string_view bytes) const {
        State state = Start();
        std::size_t at = 0;
        for (; bytes.size() - at >= 8; at += 8) {
            state.Take(Word(bytes.substr(at, 8)));
        }
        // Taken even when no bytes are left over, with the length's low byte on top. Eleven bytes
        // give one whole word, then a word of three bytes with 11 in its highest byte; so texts
        // that differ only in trailing NULs still differ here.
        state.Take(Word(bytes.substr(at)) | (std::uint64_t{bytes.size()} << 56));
        return state.Finish();
    }

    /// The same as the hash of its eight bytes, lowest first.
    std::uint64_t operator()(std::uint64_t number) const {
        State state = Start();
        state.Take(number);
        state.Take(std::uint64_t{8} << 56);
        return state.Finish();
    }

private:
    struct State {
        std::array<std::uint64_t, 4> v;

        void Round() {
            v[0] += v[1];
            v[1] = std::rotl(v[1], 13) ^ v[0];
            v[0] = std::rotl(v[0], 32);
            v[2] += v[3];
            v[3] = std::rotl(v[3], 16) ^ v[2];
            v[0] += v[3];
            v[3] = std::rotl(v[3], 21) ^ v[0];
            v[2] += v[1];
            v[1] = std::rotl(v[1], 17) ^ v[2];
            v[2] = std::rotl(v[2], 32);
        }

        void Take(std::uint64_t word) {
            v[3] ^= word;
            Round();
            v[0] ^= word;
        }

        std::uint64_t Finish() {
            v[2] ^= 0xff;
            for (int round = 0; round < 3; ++round) {
                Round();
            }
            return v[0] ^ v[1] ^ v[2] ^ v[3];
        }
    };

    // Each call starts from its own state, which leaves the shared hasher unchanged.
    State Start() const {
        return State{{key_[0] ^ 0x736f6d6570736575, key_[1] ^ 0x646f72616e646f6d,
                      key_[0] ^ 0x6c7967656e657261, key_[1] ^ 0x7465646279746573}};
    }

    /// Up to eight bytes, the first lowest.
    static std::uint64_t Word(std::string_view bytes) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Through unsigned char, since a negative char would sign-extend and set all the
            // higher bits.
            word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        }
        return word;
    }

    std::array<std::uint64_t, 2> key_{};
};

const SipHash& ProcessHash() {
    static const SipHash hash;
    return hash;
}

} // namespace

std::uint64_t KeyedHash(std::string_view bytes) {
    return ProcessHash()(bytes);
}

std::uint64_t KeyedHash(std::uint64_t number) {
    return ProcessHash()(number);
}

} // namespace Base
