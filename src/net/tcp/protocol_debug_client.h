#pragma once

#include "core/helpers/locked_queue.h"
#include "net/tcp/session.h"

#include <atomic>

namespace Quarlow::Net::TCP {

/// Exchanges texts with a debugging server: no login, no cipher, no heartbeat. Any thread.
class ProtocolDebugClient final : public Session::Owner {
public:
    /// A client that has begun to connect.
    static std::shared_ptr<ProtocolDebugClient> Open(std::string host, int port);
    /// One that has not; see `Open`.
    ProtocolDebugClient(std::string host, int port) : session_(std::move(host), port) {}

    /// Sends nothing for an empty text, and only warns once either side has ended.
    void SendDebugProto(std::string_view msg);
    /// The oldest received text.
    std::optional<std::string> Pop() { return protocols_.Pop(); }
    /// Stays false when connecting fails.
    bool IsProtoDebugServerClosed() const { return serverClosed_; }
    void Close() { session_.Close(); }

private:
    void OnReceive(ProtocolBuffer& input) override;
    void OnConnectFail(std::exception_ptr) override;
    void OnReadClose(std::exception_ptr) override { serverClosed_ = true; }
    void OnWriteClose(std::exception_ptr) override { clientClosed_ = true; }

    Session session_;
    LockedQueue<std::string> protocols_;
    std::atomic<bool> serverClosed_ = false;
    std::atomic<bool> clientClosed_ = false;
};

} // namespace Quarlow::Net::TCP
