/*
 * Turns messages into frames and back, in a secure form when a cipher is set and a plain form
 * otherwise. In memory a message is a four-byte type and its body; a plain frame packs the type
 * and length as compact integers, while a secure one keeps fixed sizes, adds a checksum and is
 * enciphered as a whole. Reading works on whatever input has gathered, and takes nothing off it
 * until a frame is complete.
 */
#include "net/tcp/framing.h"

#include "base/format.h"
#include "net/tcp/crc32.h"
#include "net/tcp/offline_info.h"

namespace Quarlow::Net::TCP {
namespace {

using Common::ByteBufferException;

constexpr int kLengthSize = 4;
constexpr int kHeaderSize = kLengthSize + kTypeSize;
constexpr int kChecksumSize = 4;

struct PlainHeader {
    std::uint32_t length = 0;
    std::uint32_t type = 0;
    int lengthSize = 0;
    int typeSize = 0;
};

/// A length counts the type, which takes `typeSize` bytes, and the body.
int CheckLength(std::uint32_t length, std::uint32_t type, int typeSize) {
    // A length below the type's size would make the body's length negative. The upper bound also
    // lets the cast to `int` keep the value.
    if (std::cmp_less(length, typeSize) || std::cmp_greater(length, kMaxFrameLength)) {
        throw FrameError(OfflineCause::kDataReadErrorType,
                         Base::Format("OnReceive. Protocol {0} Data Length Reading Error.", type));
    }
    return static_cast<int>(length);
}

std::optional<PlainHeader> PeekPlainHeader(const ProtocolBuffer& input) {
    if (input.Length() < 2) {
        return std::nullopt;
    }
    try {
        PlainHeader header;
        header.length = input.TryReadCompactUInt32(header.lengthSize);
        header.type = input.TryReadCompactUInt32(header.typeSize, header.lengthSize);
        return header;
    } catch (const ByteBufferException& error) {
        // Running out of bytes inside a number only means that more input is needed; any other
        // error goes to the caller.
        if (error.Error() != ByteBufferException::ErrorEnum::TruncatedMessage) {
            throw;
        }
        return std::nullopt;
    }
}

std::shared_ptr<ProtocolBuffer> ReadPlain(ProtocolBuffer& input) {
    const std::optional<PlainHeader> header = PeekPlainHeader(input);
    if (!header) {
        return nullptr;
    }
    const int length = CheckLength(header->length, header->type, header->typeSize);
    if (input.Length() < header->lengthSize + length) {
        return nullptr;
    }
    // With a type of 2 bytes and a body of 5, the length is 7: the body read is 7 - 2 = 5 bytes,
    // and the type goes back in front at its full size.
    input.MoveReadIndex(header->lengthSize + header->typeSize);
    auto message = input.ReadProtocolBuffer(length - header->typeSize, kTypeSize);
    message->PrependUInt32(header->type);
    return message;
}

} // namespace

void FrameWriter::Frame(ProtocolBuffer& message) {
    if (cipher_) {
        message.PrependInt32(message.Length());
        // The checksum covers the length, type and body before enciphering, and is then enciphered
        // with them.
        message.WriteUInt32(CRC32::Calc(0, message.ReadableBytes()));
        cipher_->ResetPosition();
        cipher_->EncryptBytes(message.ReadableBytes());
    } else {
        // The fixed-size type is taken off and put back compactly first, so that the length counts
        // its compact size.
        message.PrependCompactUInt32(message.ReadUInt32());
        message.PrependCompactUInt32(static_cast<std::uint32_t>(message.Length()));
    }
}

std::shared_ptr<ProtocolBuffer> FrameReader::Read(ProtocolBuffer& input) {
    return cipher_ ? ReadSecure(input) : ReadPlain(input);
}

std::shared_ptr<ProtocolBuffer> FrameReader::ReadSecure(ProtocolBuffer& input) {
    if (input.Length() < kHeaderSize) {
        return nullptr;
    }
    // The header is deciphered in place, and applying the cipher again would scramble it. The flag
    // therefore outlasts calls that return null for want of the body.
    if (!std::exchange(headerDeciphered_, true)) {
        cipher_->ResetPosition();
        cipher_->EncryptBytes(input.ReadableBytes().first(kHeaderSize));
    }
    const std::uint32_t type = input.TryReadUInt32(kLengthSize);
    const int length = CheckLength(input.TryReadUInt32(), type, kTypeSize);
    // For a body of 10 bytes the length is 14, the checksum covers 18 bytes and the frame takes
    // 22.
    const int checked = kLengthSize + length;
    if (input.Length() < checked + kChecksumSize) {
        return nullptr;
    }
    headerDeciphered_ = false;
    const std::span frame = input.ReadableBytes().first(checked + kChecksumSize);
    // The cipher goes on from where the header left it, even if that was in an earlier call.
    cipher_->EncryptBytes(frame.subspan(kHeaderSize));
    if (CRC32::Calc(0, frame.first(checked)) != input.TryReadUInt32(checked)) {
        throw FrameError(OfflineCause::kProtocolTypeInvalidType,
                         Base::Format("OnReceive. Protocol ProtocolType({0}) Invalid.).", type));
    }
    input.MoveReadIndex(kLengthSize);
    auto message = input.ReadProtocolBuffer(length, 0);
    input.MoveReadIndex(kChecksumSize);
    return message;
}

} // namespace Quarlow::Net::TCP
