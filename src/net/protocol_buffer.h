#pragma once

#include "core/buffer/byte_buffer.h"

#include <memory>

namespace Quarlow::Net {

/// The buffer in which messages are written and read: a 4-byte type, then the fields.
class ProtocolBuffer : public Common::ByteBuffer {
public:
    using ByteBuffer::ByteBuffer;

    static std::shared_ptr<ProtocolBuffer> Create(int size, int cheapPrepend);

    /// A compact count of bytes, then the bytes. Their encoding is not checked.
    void WriteProtocolString(std::string_view value);
    std::string ReadProtocolString();

    /// The bare readable bytes of `value`, which keeps them.
    void WriteProtocolBuffer(const ProtocolBuffer& value) { WriteString(value.Readable()); }
    /// Moves the next `size` bytes into a new buffer.
    std::shared_ptr<ProtocolBuffer> ReadProtocolBuffer(int size, int cheapPrepend);

    /// `Readable`, for changing in place.
    std::span<std::uint8_t> ReadableBytes() { return Buffer().subspan(ReadIndex(), Length()); }
    void Clear() { MoveReadIndex(Length()); }
};

} // namespace Quarlow::Net
