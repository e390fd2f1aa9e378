#pragma once

#include "servers/game/game_connection.h"

#include <thread>

namespace Servers {

/// Logs in every client that comes and echoes its messages, each on a thread of its own, until destroyed. A
/// client that breaks the protocol is dropped, with a line on standard error.
class GameServer {
public:
    /// Port 0 is any free one. Raises `IoError`.
    explicit GameServer(GameOptions options = {}, int port = 0);
    ~GameServer() { listener_.Interrupt(); }

    int Port() const { return listener_.Port(); }

private:
    void AcceptClients() const;

    GameOptions options_;
    Socket listener_;
    std::jthread acceptor_;
};

} // namespace Servers
