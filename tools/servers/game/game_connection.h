#pragma once

#include "servers/game/socket.h"
#include "servers/game/wire.h"

namespace Servers {

struct GameOptions {
    Wire::CipherSettings cipher;
    /// Otherwise the salt leaves the link plain.
    bool secure = true;
    /// Writes the salt and the frame after it at once, without waiting for the client's answer.
    bool eager = false;
    /// Gives every byte a write of its own.
    bool byteByByte = false;
};

/// The server's end of one link, for a test to drive step by step or for `GameServer`. Its calls block.
class GameConnection {
public:
    explicit GameConnection(Socket accepted, const GameOptions& options = {})
        : socket(std::move(accepted)), outgoing(options.cipher), incoming(options.cipher), options_(options) {
    }

    /// Goes through the handshake, whatever the account and token, and returns the login request. The answer
    /// has user id 1, server id 1 and a fresh token. Raises `FormatError` for a client that strays.
    Wire::Message Handshake();
    /// Sends every message back, heartbeats too, until the client ends the stream or signs off.
    void Echo();

    void Send(const Wire::Message& message) { Write(outgoing.Frame(message)); }
    /// None at the end of the stream.
    std::optional<Wire::Message> Receive();

    Socket socket;
    Wire::Framing outgoing;
    Wire::Framing incoming;

private:
    Wire::Message Expect(std::uint32_t type);
    void ExchangeKeys(const std::string& account);
    void Write(std::string_view bytes) const;

    GameOptions options_;
};

} // namespace Servers
