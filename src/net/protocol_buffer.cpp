/*
 * Adds length-prefixed strings and nested buffers to the byte buffer. Both reads compare the
 * wanted size with the readable bytes before they consume anything.
 */
#include "net/protocol_buffer.h"

#include <utility>

namespace Quarlow::Net {

using Common::ByteBufferException;

std::shared_ptr<ProtocolBuffer> ProtocolBuffer::Create(int size, int cheapPrepend) {
    return std::make_shared<ProtocolBuffer>(size, cheapPrepend);
}

void ProtocolBuffer::WriteProtocolString(std::string_view value) {
    WriteCompactUInt32(static_cast<std::uint32_t>(value.size()));
    WriteString(value);
}

std::string ProtocolBuffer::ReadProtocolString() {
    int countSize = 0;
    const std::uint32_t count = TryReadCompactUInt32(countSize);
    // With a count of 5 in a 1-byte prefix and 4 readable bytes, 5 > 3 raises, and the read index
    // has not moved.
    if (std::cmp_greater(count, Length() - countSize)) {
        throw ByteBufferException::TruncatedMessage();
    }
    MoveReadIndex(countSize);
    return ReadString(static_cast<int>(count));
}

std::shared_ptr<ProtocolBuffer> ProtocolBuffer::ReadProtocolBuffer(int size, int cheapPrepend) {
    if (size > Length()) {
        throw ByteBufferException::TruncatedMessage();
    }
    auto part = Create(size, cheapPrepend);
    ReadByteBuffer(*part, size);
    return part;
}

} // namespace Quarlow::Net
