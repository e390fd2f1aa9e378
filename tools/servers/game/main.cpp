#include "servers/game/game_server.h"
#include "servers/program/server_program.h"

#include <CLI/CLI.hpp>

namespace {

void Serve(const Servers::GameOptions& options, int port) {
    const Servers::GameServer server(options, port);
    Servers::AnnounceAndWait("127.0.0.1:" + std::to_string(server.Port()));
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
    return Servers::RunProgram(parser, argc, argv, [&] { Serve(options, port); });
}
