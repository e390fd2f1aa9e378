#pragma once

#include "net/protocol_buffer.h"

#include <chrono>
#include <exception>

namespace Quarlow::Net::TCP {

/// One TCP connection, which knows nothing of frames. Each direction ends on its own, and the socket closes
/// when both have. It is never reopened.
class Session {
public:
    /// Is called with none of the session's locks held, on the socket thread unless said otherwise. Each
    /// ending is reported once at most.
    class Owner {
    public:
        /// `input` holds every byte not yet consumed. Raising ends the receive side.
        virtual void OnReceive(ProtocolBuffer& input) = 0;
        virtual void OnConnectFail(std::exception_ptr error) = 0;
        /// Without an error, the peer ended the stream.
        virtual void OnReadClose(std::exception_ptr error) = 0;
        /// Without an error, this comes from inside `Close`.
        virtual void OnWriteClose(std::exception_ptr error) = 0;

    protected:
        virtual ~Owner() = default;
    };

    /// `timeout` limits a write that makes no progress, and the peer's silence once the send side has ended.
    /// An open link may idle for ever.
    Session(std::string hostname, int port, std::chrono::milliseconds timeout = std::chrono::seconds(45));
    /// Gives up connecting. An open link still sends what it was given, and closes when the peer does or the
    /// time-out has passed.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Returns at once. Call it once, before the session is shared between threads.
    void Connect(std::weak_ptr<Owner> owner);

    /// Consumes `output`. The bytes wait until the connection stands, and are dropped once the send side is
    /// closed. Any thread; it never calls the owner.
    void Send(ProtocolBuffer& output);

    /// Ends the send side. While a write is in flight that happens after the last byte given, unreported. Any
    /// thread.
    void Close();

private:
    class Link;

    std::shared_ptr<Link> link_;
};

} // namespace Quarlow::Net::TCP
