/*
 * Checks the cipher and the checksum against known values, then the client's framing against the
 * server's. The stream tests run once with a cipher and once without. Their constructor records
 * what the server sends for a fixed list of messages; the writer must reproduce that recording,
 * and the reader must get the messages back from it, whole or damaged. Cipher state runs on from
 * frame to frame, so both sides must handle the messages in the same order.
 */
#include "base/text.h"
#include "net/tcp/crc32.h"
#include "net/tcp/framing.h"
#include "servers/game/wire.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace Quarlow::Net::TCP {
namespace {

namespace Wire = Servers::Wire;
using testing::ThrowsMessage;

const std::string kKey(32, 'k');

std::span<std::uint8_t> Bytes(std::string& text) {
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

TEST(Cipher, GivesThePublishedVectorInAnyPieces) {
    std::string key(32, 0);
    std::iota(key.begin(), key.end(), 0);
    const std::string nonce("\0\0\0\0\0\0\0\x4a\0\0\0\0", 12);
    std::string plain = "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
                        "future, sunscreen would be it.";
    std::string text = plain;
    ChaCha20Cipher cipher(key, nonce, 1);
    // The cuts fall inside a 64-byte keystream block (after 7) and exactly at its end (7 + 57 =
    // 64), so the cipher has to keep its place between calls.
    cipher.EncryptBytes(Bytes(text).first(7));
    cipher.EncryptBytes(Bytes(text).subspan(7, 57));
    cipher.EncryptBytes(Bytes(text).subspan(64));
    EXPECT_THAT(Base::ToHex(text), testing::StartsWith("6e2e359a2568f98041ba0728dd0d6981"));
    EXPECT_THAT(Base::ToHex(text), testing::EndsWith("5af90bbf74a35be6b40b8eedf2785e42874d"));

    // One byte uses up the block before the counter wraps.
    ChaCha20Cipher wrapping(key, nonce, 0xFFFFFFFF);
    std::string wrapped = plain;
    wrapping.EncryptBytes(Bytes(wrapped).first(1));
    wrapping.EncryptBytes(Bytes(wrapped), Bytes(plain));
    // Block 0 follows block 0xFFFFFFFF. A cipher that starts at 0 makes the same keystream, and
    // applying that a second time restores the text.
    ChaCha20Cipher(key, nonce, 0).EncryptBytes(Bytes(wrapped));
    EXPECT_EQ(wrapped, plain);

    // The nonce is wrong here too, so this also fixes that the key is checked first.
    EXPECT_THAT([&] { ChaCha20Cipher(key.substr(1), "", 0); },
                ThrowsMessage<Base::ArgumentError>("Key length must be 32. Actual: 31"));
    EXPECT_THAT([&] { ChaCha20Cipher(key, nonce.substr(1), 0); },
                ThrowsMessage<Base::ArgumentError>("Nonce length must be 12. Actual: 11"));
}

TEST(Checksum, GivesThePublishedValueAndContinues) {
    std::string text = "123456789";
    // The result for the first four digits seeds the call for the other five.
    EXPECT_EQ(CRC32::Calc(CRC32::Calc(0, Bytes(text).first(4)), Bytes(text).subspan(4)), 0xCBF43926);
    text = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(CRC32::Calc(0, Bytes(text)), 0x414FA339U);
}

class StreamTest : public testing::TestWithParam<bool> {
protected:
    StreamTest() {
        Wire::Framing server;
        server.SetKey(IsSecure() ? kKey : "");
        // A varint grows between these values: 127 takes one byte, 128 two, 1 << 21 four and
        // 0xFFFFFFFF five.
        for (const std::uint32_t type : {0U, 127U, 128U, 300U, 1U << 21, 0xFFFFFFFF}) {
            for (const std::size_t size : {0, 1, 52, 126, 200}) {
                messages.push_back({type, std::string(size, static_cast<char>(random()))});
                recording += server.Frame(messages.back());
            }
        }
    }

    static bool IsSecure() { return GetParam(); }

    static std::optional<ChaCha20Cipher> Cipher() {
        // Key, nonce and counter must equal those of the server's framing, or no secure frame
        // matches.
        return IsSecure() ? std::optional(ChaCha20Cipher(kKey, "739148265307", 1)) : std::nullopt;
    }

    /// The messages before the first error.
    std::vector<Wire::Message> ReadInRandomPieces(std::string_view stream) {
        std::vector<Wire::Message> read;
        FrameReader reader;
        reader.SetCipher(Cipher());
        ProtocolBuffer input(0, 0);
        try {
            while (!stream.empty()) {
                // Pieces have 1 to 4 or 1 to 300 bytes, so one may end inside a header or hold
                // several frames. The inner loop therefore reads until no whole frame is left.
                input.WriteString(Wire::SourceOf(stream)(1 + random() % (random() % 2 ? 4 : 300)));
                while (const auto message = reader.Read(input)) {
                    read.push_back({message->ReadUInt32(), std::string(message->Readable())});
                }
            }
        } catch (const FrameError&) {
            return read;
        } catch (const Common::ByteBufferException& error) {
            // Damage may also surface as a malformed varint; another buffer error fails the test.
            EXPECT_EQ(error.Error(), Common::ByteBufferException::ErrorEnum::MalformedVarint);
        }
        return read;
    }

    std::mt19937 random{7};
    std::vector<Wire::Message> messages;
    std::string recording;
};

TEST_P(StreamTest, FramesAreTheServersByteForByte) {
    FrameWriter writer;
    writer.SetCipher(Cipher());
    std::string written;
    for (const auto& [type, body] : messages) {
        ProtocolBuffer message(0, 0);
        message.WriteString(Wire::Int32(type) + body);
        writer.Frame(message);
        written += message.Readable();
    }
    EXPECT_EQ(written, recording);
    for (int run = 0; run < 20; ++run) {
        EXPECT_EQ(ReadInRandomPieces(recording), messages);
    }
}

TEST_P(StreamTest, DamageNeverCrashesTheReaderNorPassesTheChecksum) {
    for (int run = 0; run < 1000; ++run) {
        std::string stream = recording;
        for (auto edits = 1 + random() % 4; edits > 0; --edits) {
            const auto byte = static_cast<char>(random());
            // An edit removes up to 5 bytes and inserts up to 5. Four edits take at most 20, while
            // the bodies alone have 6 * 379 = 2274, so the stream never runs empty.
            stream.replace(random() % stream.size(), random() % 6, random() % 6, byte);
        }
        const std::vector<Wire::Message> read = ReadInRandomPieces(stream);
        // What was read must be a prefix of what was sent. Plain frames are exempt, since an
        // altered body can pass there.
        ASSERT_TRUE(!IsSecure() || std::ranges::mismatch(read, messages).in1 == read.end()) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, StreamTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Secure" : "Plain"; });

} // namespace
} // namespace Quarlow::Net::TCP
