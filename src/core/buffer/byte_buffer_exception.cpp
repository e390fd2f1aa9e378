#include "core/buffer/byte_buffer_exception.h"

namespace Quarlow::Common {

ByteBufferException ByteBufferException::MoreDataAvailable() {
    return {ErrorEnum::MoreDataAvailable,
            "Completed reading a message while more data was available in the stream."};
}

ByteBufferException ByteBufferException::TruncatedMessage() {
    return {ErrorEnum::TruncatedMessage,
            "While parsing a protocol message, the input ended unexpectedly in the middle of a field.  "
            "This could mean either that the input has been truncated or that an embedded message "
            "misreported its own length."};
}

ByteBufferException ByteBufferException::NegativeSize() {
    return {
        ErrorEnum::NegativeSize,
        "CodedInputStream encountered an embedded string or message which claimed to have negative size."};
}

ByteBufferException ByteBufferException::MalformedVarint() {
    return {ErrorEnum::MalformedVarint, "CodedInputStream encountered a malformed varint."};
}

ByteBufferException ByteBufferException::SizeLimitExceeded() {
    return {ErrorEnum::SizeLimitExceeded, "Protocol message was too large. May be malicious."};
}

ByteBufferException ByteBufferException::IndexExceeded() {
    return {ErrorEnum::IndexExceeded, "move index value was too large. May be malicious."};
}

} // namespace Quarlow::Common
