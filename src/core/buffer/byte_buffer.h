#pragma once

#include "core/buffer/byte_buffer_exception.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::Common {

/// A growable queue of bytes, with room in front so that a header can follow its body without a copy:
///
///     | head room | readable bytes | tail room |
///     0       ReadIndex        WriteIndex   Capacity
///
/// Fixed-width numbers are big-endian; compact ones are base-128 varints, ZigZag when signed. Failures raise
/// `ByteBufferException` and leave the buffer as it was. One thread at a time.
class ByteBuffer {
public:
    /// Enough for two varints.
    static constexpr int kCheapPrepend = 10;

    /// `cheapPrepend` is the head room, which comes on top of `size`.
    ByteBuffer(int size, int cheapPrepend);

    int Length() const { return writeIndex_ - readIndex_; }
    int Capacity() const { return static_cast<int>(buffer_.size()); }
    int ReadIndex() const { return readIndex_; }
    int WriteIndex() const { return writeIndex_; }

    /// The whole storage, and its readable part. Both views are good until the next write.
    std::span<std::uint8_t> Buffer() { return buffer_; }
    std::span<const std::uint8_t> Buffer() const { return buffer_; }
    std::string_view Readable() const;

    /// Consumes bytes. Once none is left, both indices return to the head room.
    void MoveReadIndex(int offset);
    /// Makes bytes readable that were put into `Buffer()` directly.
    void MoveWriteIndex(int offset);

    std::uint8_t ReadByte();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
    float ReadFloat();
    std::uint32_t ReadCompactUInt32();
    std::int32_t ReadCompactInt32();
    std::string ReadString(int length);
    /// Moves bytes to the tail of `target`, which must have the room already.
    void ReadByteBuffer(ByteBuffer& target, int size);

    /// These consume nothing. `offset` counts from the read index; `size` receives a varint's length.
    std::uint32_t TryReadUInt32(int offset = 0) const;
    std::int32_t TryReadInt32(int offset = 0) const {
        return static_cast<std::int32_t>(TryReadUInt32(offset));
    }
    float TryReadFloat(int offset = 0) const;
    std::uint32_t TryReadCompactUInt32(int& size, int offset = 0) const;
    std::int32_t TryReadCompactInt32(int& size) const;

    void WriteByte(std::uint8_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteInt16(std::int16_t value) { WriteUInt16(static_cast<std::uint16_t>(value)); }
    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteInt64(std::int64_t value) { WriteUInt64(static_cast<std::uint64_t>(value)); }
    void WriteFloat(float value);
    void WriteCompactUInt32(std::uint32_t value);
    void WriteCompactInt32(std::int32_t value);
    /// The bare bytes, with no length. They may be this buffer's own.
    void WriteString(std::string_view bytes);
    /// Moves bytes from the front of `source`, which may be this buffer. Does nothing for `size` <= 0.
    void WriteByteBuffer(ByteBuffer& source, int size);

    void PrependUInt32(std::uint32_t value);
    void PrependInt32(std::int32_t value) { PrependUInt32(static_cast<std::uint32_t>(value)); }
    void PrependCompactUInt32(std::uint32_t value);
    void PrependCompactInt32(std::int32_t value);

protected:
    /// Make room for that many bytes behind or before the readable ones, by moving those if that will do.
    void TailSpace(int size);
    void HeadSpace(int size);

private:
    /// Raises unless that many bytes are readable at `offset`.
    std::string_view Peek(int offset, int size) const;
    template <class Unsigned>
    Unsigned ReadBigEndian();
    void Prepend(std::string_view bytes);
    void Grow(std::int64_t request, std::int64_t leastCapacity);
    void MoveReadableTo(int index);

    std::vector<std::uint8_t> buffer_;
    int cheapPrepend_;
    int readIndex_;
    int writeIndex_;
};

} // namespace Quarlow::Common
