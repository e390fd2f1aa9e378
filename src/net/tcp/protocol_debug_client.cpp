/*
 * Exchanges length-prefixed texts over a `Session`. Received texts wait in a queue for `Pop`, and
 * the session's close callbacks set the flags that stop further sending.
 */
#include "net/tcp/protocol_debug_client.h"

#include "core/log/log.h"
#include "net/tcp/framing.h"

namespace Quarlow::Net::TCP {
namespace {

constexpr std::string_view kTag = "[ProtocolDebug]";
/// A text's length counts its own bytes too.
constexpr int kLengthSize = 4;

} // namespace

std::shared_ptr<ProtocolDebugClient> ProtocolDebugClient::Open(std::string host, int port) {
    const auto client = std::make_shared<ProtocolDebugClient>(std::move(host), port);
    // The session needs a pointer to its owner, which does not exist until construction has
    // finished.
    client->session_.Connect(client);
    return client;
}

void ProtocolDebugClient::SendDebugProto(std::string_view msg) {
    if (clientClosed_) {
        Log::LogWarning(kTag, "tcp client closed!");
    } else if (serverClosed_) {
        Log::LogWarning(kTag, "tcp server closed!");
    } else if (!msg.empty()) {
        ProtocolBuffer frame(0, kLengthSize);
        frame.WriteString(msg);
        // A text of 2 bytes is sent with the length 6.
        frame.PrependInt32(kLengthSize + frame.Length());
        session_.Send(frame);
    }
}

void ProtocolDebugClient::OnReceive(ProtocolBuffer& input) {
    while (input.Length() >= kLengthSize) {
        const int length = input.TryReadInt32();
        if (length < kLengthSize || length > kMaxFrameLength) {
            // The session catches this and ends receiving, which sets `serverClosed_`.
            throw Base::FormatError(Base::Format("A debug text cannot have the length {0}.", length));
        }
        if (input.Length() < length) {
            // The length was only peeked at, so the next call starts again from it.
            return;
        }
        input.MoveReadIndex(kLengthSize);
        protocols_.Push(input.ReadString(length - kLengthSize));
    }
}

void ProtocolDebugClient::OnConnectFail(std::exception_ptr) {
    Log::LogInfo("Quarlow.Net.TCP.ProtocolDebug", "Server timeout");
    // Closing makes the session report the write side as ended, so later sends only warn.
    Close();
}

} // namespace Quarlow::Net::TCP
