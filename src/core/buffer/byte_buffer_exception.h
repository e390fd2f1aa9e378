#pragma once

#include "base/errors.h"

namespace Quarlow::Common {

class ByteBufferException : public Base::IoError {
public:
    enum class ErrorEnum {
        MoreDataAvailable,
        /// To a reader of a stream this means "wait for more bytes".
        TruncatedMessage,
        NegativeSize,
        MalformedVarint,
        SizeLimitExceeded,
        IndexExceeded,
    };

    static ByteBufferException MoreDataAvailable();
    static ByteBufferException TruncatedMessage();
    static ByteBufferException NegativeSize();
    static ByteBufferException MalformedVarint();
    static ByteBufferException SizeLimitExceeded();
    static ByteBufferException IndexExceeded();

    ErrorEnum Error() const { return error_; }
    std::string_view TypeName() const override { return "ByteBufferException"; }

private:
    ByteBufferException(ErrorEnum error, std::string message) : IoError(std::move(message)), error_(error) {}

    ErrorEnum error_;
};

} // namespace Quarlow::Common
