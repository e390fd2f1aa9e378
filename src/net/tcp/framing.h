#pragma once

#include "net/protocol_buffer.h"
#include "net/tcp/chacha20.h"

#include <optional>

// The two kinds of frame that docs/protocol.md lays out.
namespace Quarlow::Net::TCP {

/// The bytes that a message's type takes in a buffer and in a secure frame.
inline constexpr int kTypeSize = 4;
/// The most that a received frame may declare.
inline constexpr int kMaxFrameLength = 16 << 20;

/// A received frame has an impossible length or a wrong checksum.
class FrameError : public Base::IoError {
public:
    FrameError(int cause, std::string reason) : IoError(std::move(reason)), cause_(cause) {}

    /// An `OfflineCause`.
    int Cause() const { return cause_; }
    std::string_view TypeName() const override { return "FrameError"; }

private:
    int cause_;
};

/// The sending direction of a link.
class FrameWriter {
public:
    /// Frames are secure with a cipher, and plain without.
    void SetCipher(const std::optional<ChaCha20Cipher>& cipher) { cipher_ = cipher; }
    bool IsSecure() const { return cipher_.has_value(); }

    /// Turns a message into its frame, in place.
    void Frame(ProtocolBuffer& message);

private:
    std::optional<ChaCha20Cipher> cipher_;
};

/// The receiving direction. An incomplete frame stays in the input, so a declared length reserves nothing.
class FrameReader {
public:
    /// Between frames only.
    void SetCipher(const std::optional<ChaCha20Cipher>& cipher) { cipher_ = cipher; }

    /// Takes a message off the front of `input`; null while its frame is incomplete. Raises `FrameError`, or
    /// `ByteBufferException` for a malformed varint, after which the stream cannot be read any further.
    std::shared_ptr<ProtocolBuffer> Read(ProtocolBuffer& input);

private:
    std::shared_ptr<ProtocolBuffer> ReadSecure(ProtocolBuffer& input);

    std::optional<ChaCha20Cipher> cipher_;
    bool headerDeciphered_ = false;
};

} // namespace Quarlow::Net::TCP
