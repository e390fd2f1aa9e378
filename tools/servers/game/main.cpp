#include "base/errors.h"
#include "servers/game/game_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

void Serve(const Servers::GameOptions& options, int port) {
    // Blocked before the server's threads start, so that only `sigwait` sees them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const Servers::GameServer server(options, port);
    std::cout << "127.0.0.1:" << server.Port() << std::endl;
    int received = 0;
    sigwait(&endSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    Servers::GameOptions options;
    int port = 0;
    CLI::App parser("Logs clients in on 127.0.0.1 and echoes their messages: prints its address, and runs "
                    "until SIGINT or SIGTERM.",
                    "thornwake-game-server");
    parser.add_option("--port", port, "Any free one by default")->check(CLI::Range(0, 65535));
    parser.add_option("--nonce", options.cipher.nonce, "The client's net.nonce")->capture_default_str();
    parser.add_option("--counter", options.cipher.initialCounter, "The client's net.initialCounter")
        ->capture_default_str();
    parser.add_flag("!--plain", options.secure, "Leave the link unenciphered");
    try {
        parser.parse(argc, argv);
        Serve(options, port);
        return 0;
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? 0 : kBadCommandLine;
    } catch (...) {
        std::cerr << "thornwake-game-server: " + Base::DescribeCurrentException() + '\n';
        return kFailed;
    }
}
