#pragma once

#include "base/async/cancellation.h"
#include "base/errors.h"

// None of these repeats the path or query of an address, or the value of a header.
namespace Web {

/// No connection, or a failure of name resolution, TLS or the protocol.
class TransferError : public Base::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "TransferError"; }
};

/// The server closed the connection before the end of the body that it had announced.
class TransferCutShort : public TransferError {
public:
    using TransferError::TransferError;
    std::string_view TypeName() const override { return "TransferCutShort"; }
};

/// A whole read met a body larger than `AnswerLimit()`.
class AnswerTooLarge : public TransferError {
public:
    using TransferError::TransferError;
    std::string_view TypeName() const override { return "AnswerTooLarge"; }
};

/// Not a `TransferError`, because callers report the two differently.
class TransferTimeout : public Base::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "TransferTimeout"; }
};

} // namespace Web
