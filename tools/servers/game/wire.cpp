/*
 * Turns messages into frames and back, in a plain form and an enciphered one, the key deciding
 * which. A plain frame is a varint length, a varint type and the body; an enciphered one has a
 * length and a type of four bytes each, the body and a CRC-32, all under ChaCha20. Reading pulls
 * its bytes from a `Source`, which may be a socket or a view in memory. Each `Framing` counts the
 * cipher blocks it has used, so frames must be handled in the order in which they cross the link.
 */
#include "servers/game/wire.h"

#include "base/errors.h"
#include "base/text.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>

namespace Servers::Wire {
namespace {

constexpr std::uint32_t kLongest = 16 << 20;
constexpr std::size_t kBlockSize = 64;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw Base::FormatError(complaint);
    }
}

std::string ReadAll(const Source& source, std::size_t count) {
    // Checked before the source is asked, so that a bad length can neither allocate much nor wait
    // for bytes that will not come.
    Require(count <= kLongest, "A length is out of range.");
    std::string bytes = source(count);
    Require(bytes.size() == count, "The bytes end too soon.");
    return bytes;
}

/// `first` is the varint's first byte.
std::uint32_t ReadVarint(std::string first, const Source& source) {
    std::uint32_t value = 0;
    // Seven bits a byte, the lowest first, in at most five bytes. For AC 02, the first gives 0x2C
    // = 44 and the second 2 << 7 = 256, together 300.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint32_t byte = *Bytes(first);
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) {
            return value;
        }
        first = ReadAll(source, 1);
    }
    throw Base::FormatError("A varint is too long.");
}

std::string Checksum(std::string_view bytes) {
    return Int32(static_cast<std::uint32_t>(crc32_z(0, Bytes(bytes), bytes.size())));
}

} // namespace

Source SourceOf(std::string_view& bytes) {
    // The source keeps a reference, so the view must outlive it. Several sources made from one
    // view go on from each other.
    return [&bytes](std::size_t count) {
        std::string front(bytes.substr(0, count));
        bytes.remove_prefix(front.size());
        return front;
    };
}

std::string Int32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Int64(std::uint64_t value) {
    return Int32(static_cast<std::uint32_t>(value >> 32)) + Int32(static_cast<std::uint32_t>(value));
}

std::string Varint(std::uint32_t value) {
    // The cast keeps the low eight bits: 300 | 0x80 is 0x1AC, so AC goes out, then 300 >> 7 = 2 as
    // the last byte.
    return value < 0x80 ? std::string(1, static_cast<char>(value))
                        : static_cast<char>(value | 0x80) + Varint(value >> 7);
}

std::string Text(std::string_view text) {
    return Varint(static_cast<std::uint32_t>(text.size())).append(text);
}

std::uint32_t ReadInt32(const Source& source) {
    std::uint32_t value = 0;
    // The bytes are taken as unsigned, since a negative `char` would set the higher bits of the
    // value.
    for (const unsigned char byte : ReadAll(source, 4)) {
        value = value << 8 | byte;
    }
    return value;
}

std::string ReadText(const Source& source) {
    return ReadAll(source, ReadVarint(ReadAll(source, 1), source));
}

std::string Md5Text(std::string_view bytes) {
    std::string digest(16, '\0');
    Require(EVP_Q_digest(nullptr, "MD5", nullptr, bytes.data(), bytes.size(), Bytes(digest), nullptr) == 1,
            "There is no MD5.");
    return Base::ToHex(digest);
}

void Framing::SetKey(std::string key) {
    Require(key.empty() || (key.size() == 32 && settings_.nonce.size() == CipherSettings::kNonceBytes),
            "A key has 32 bytes, and a nonce 12.");
    key_ = std::move(key);
    counter_ = settings_.initialCounter;
}

std::string Framing::Frame(const Message& message) {
    if (key_.empty()) {
        // The length covers the type as well: type 101 with the body "ab" becomes 03 65 61 62.
        return Text(Varint(message.type) + message.body);
    }
    // The length counts the type and the body, but neither itself nor the checksum. A body of 10
    // bytes has length 14 and makes a frame of 4 + 4 + 10 + 4 = 22 bytes.
    const std::string checked =
        Int32(static_cast<std::uint32_t>(4 + message.body.size())) + Int32(message.type) + message.body;
    return Encipher(checked + Checksum(checked));
}

std::string Framing::Encipher(std::string bytes) {
    bytes = Xor(std::move(bytes));
    // Rounds up to whole blocks, so that the next frame starts on a fresh one: 64 bytes use one
    // block, 65 use two.
    counter_ += static_cast<std::uint32_t>((bytes.size() + kBlockSize - 1) / kBlockSize);
    return bytes;
}

std::optional<Message> Framing::Read(const Source& source) {
    // Only an end before the first byte counts as the stream's proper end; a later one raises an
    // error in `ReadAll`.
    std::string frame = source(1);
    if (frame.empty()) {
        return std::nullopt;
    }
    if (key_.empty()) {
        frame = ReadAll(source, ReadVarint(frame, source));
        std::string_view rest = frame;
        const std::uint32_t type = ReadVarint(ReadAll(SourceOf(rest), 1), SourceOf(rest));
        return Message{type, std::string(rest)};
    }
    frame += ReadAll(source, 7);
    // Deciphers the header alone to learn the length. `Xor` leaves the counter as it is, so that
    // the whole frame can be deciphered from its first block below.
    const std::string header = Xor(frame);
    std::string_view fields = header;
    const std::uint32_t length = ReadInt32(SourceOf(fields));
    // The length includes the type's four bytes; a smaller one would make `length - 4` wrap
    // around.
    Require(length >= 4, "A length is out of range.");
    // What is left is the body, of `length - 4` bytes, and a checksum of 4, so `length` bytes in
    // all. Enciphering a second time deciphers, since the cipher only XORs a key stream.
    frame = Encipher(frame + ReadAll(source, length));
    Require(frame.ends_with(Checksum({frame.data(), 4 + length})), "A checksum is wrong.");
    return Message{ReadInt32(SourceOf(fields)), frame.substr(8, length - 4)};
}

std::string Framing::Xor(std::string bytes) const {
    const std::string counter = Int32(counter_);
    // OpenSSL takes 16 bytes here, the block counter with its lowest byte first and then the
    // nonce. `Int32` puts the highest first, hence the reversal.
    const std::string start = std::string(counter.rbegin(), counter.rend()) + settings_.nonce;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    int size = static_cast<int>(bytes.size());
    Require(EVP_EncryptInit(cipher.get(), EVP_chacha20(), Bytes(key_), Bytes(start)) == 1 &&
                EVP_EncryptUpdate(cipher.get(), Bytes(bytes), &size, Bytes(bytes), size) == 1,
            "There is no ChaCha20.");
    return bytes;
}

} // namespace Servers::Wire
