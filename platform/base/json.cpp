#include "base/json.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>

namespace Base {
namespace {

/// Counts only brackets outside strings; whether they match is left to the parser.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    std::int64_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > maxDepth;
}

/// The parser takes a NUL for the end of the text, so whatever follows it would go unread. JSON holds no NUL,
/// not even within a string, so the first one is where the text goes wrong.
void RefuseNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return;
    }
    const std::string_view before = text.substr(0, nul);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 when there is no line break
    throw FormatError(Format("parse error at line {0}, column {1}: a NUL byte, which JSON text never holds",
                             std::ranges::count(before, '\n') + 1, nul - lineStart + 1));
}

/// Drops the library's "[json.exception.kind.number] ", and cuts the token that it echoes, which may be a
/// whole unterminated string of the text, to a readable length.
std::string ParseErrorMessage(std::string_view message) {
    const std::size_t end = message.find("] ");
    message = end == std::string_view::npos ? message : message.substr(end + 2);
    constexpr std::string_view kLastRead = "; last read: '";
    const std::size_t token = message.find(kLastRead);
    if (token == std::string_view::npos || !message.ends_with('\'')) {
        return std::string(message);
    }
    const std::size_t from = token + kLastRead.size();
    return std::string(message.substr(0, token)) +
           "; last read: " + Quote(message.substr(from, message.size() - from - 1));
}

/// SipHash-1-3.
class KeyedHash {
public:
    KeyedHash() {
        std::random_device device;
        for (std::uint64_t& half : key_) {
            half = (std::uint64_t{device()} << 32) | device();
        }
    }

    std::uint64_t operator()(std::string_view text) const {
        State state{key_[0] ^ 0x736f6d6570736575, key_[1] ^ 0x646f72616e646f6d, key_[0] ^ 0x6c7967656e657261,
                    key_[1] ^ 0x7465646279746573};
        std::size_t at = 0;
        for (; text.size() - at >= 8; at += 8) {
            state.Take(Word(text.substr(at, 8)));
        }
        state.Take(Word(text.substr(at)) | (std::uint64_t{text.size()} << 56));
        state.v[2] ^= 0xff;
        for (int round = 0; round < 3; ++round) {
            state.Round();
        }
        return state.v[0] ^ state.v[1] ^ state.v[2] ^ state.v[3];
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
    };

    /// Up to eight bytes, the first lowest.
    static std::uint64_t Word(std::string_view bytes) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        }
        return word;
    }

    std::array<std::uint64_t, 2> key_{};
};

} // namespace

namespace Detail {

std::uint32_t JsonKeyHash(std::string_view key) {
    static const KeyedHash hash;
    return static_cast<std::uint32_t>(hash(key));
}

} // namespace Detail

Json ParseJson(std::string_view text, int maxDepth) {
    RefuseNul(text);
    if (NestsDeeperThan(text, maxDepth)) {
        throw FormatError(Format("JSON nested deeper than {0} levels", maxDepth));
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError(ParseErrorMessage(error.what()));
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Base
