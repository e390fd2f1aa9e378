#pragma once

#include "base/errors.h"

#include <system_error>

namespace Quarlow::Net::TCP {

/// A failure of name resolution or of a socket.
class SocketError : public Base::IoError {
public:
    static constexpr int kTimedOut = 10060;
    static constexpr int kUnlisted = -1;

    /// From an error of the socket library.
    explicit SocketError(const std::error_code& error);

    /// In the numbering that scripts know, which is the same on every system: 10061 for a refusal.
    int Code() const { return code_; }
    std::string_view TypeName() const override { return "SocketError"; }

private:
    int code_;
};

} // namespace Quarlow::Net::TCP
