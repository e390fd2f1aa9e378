/*
 * Accepts clients on one thread and serves each on a thread of its own, with a handshake and then
 * an echo. A failure is caught and reported within its visit, so the other clients go on. Once the
 * listener is interrupted, the loop ends, and destroying the list interrupts the visits that are
 * left and waits for their threads.
 */
#include "servers/game/game_server.h"

#include "base/errors.h"

#include <future>
#include <iostream>
#include <list>

namespace Servers {
namespace {

void ReportFailure() {
    std::cerr << "game server: " + Base::DescribeCurrentException() + '\n';
}

/// A client and the thread that serves it.
class Visit {
public:
    Visit(Socket socket, const GameOptions& options)
        : connection_(std::move(socket), options),
          served_(std::async(std::launch::async, &Visit::Serve, this)) {}
    // Wakes a `Serve` that is blocked on the socket. The future, which comes from `std::async`,
    // then waits for the thread as it is destroyed, before the connection goes.
    ~Visit() { connection_.socket.Interrupt(); }

    bool IsOver() const { return served_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    void Serve() {
        try {
            connection_.Handshake();
            connection_.Echo();
        } catch (...) {
            ReportFailure();
        }
        connection_.socket.EndStream();
    }

    GameConnection connection_;
    std::future<void> served_;
};

} // namespace

GameServer::GameServer(GameOptions options, int port)
    : options_(std::move(options)), listener_(Socket::Listen(port)), acceptor_([this] { AcceptClients(); }) {}

void GameServer::AcceptClients() const {
    try {
        // A list, since each thread holds the address of its `Visit`, which must not move.
        std::list<Visit> visits;
        while (std::optional<Socket> socket = listener_.Accept()) {
            visits.remove_if([](const Visit& visit) { return visit.IsOver(); });
            visits.emplace_back(std::move(*socket), options_);
        }
    } catch (...) {
        ReportFailure();
    }
}

} // namespace Servers
