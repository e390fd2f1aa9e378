/*
 * Reads the options of the command line into the game server's settings, then runs the server
 * until the program is told to stop. The parser fills `options` and `port` through references, and
 * the callback given to `RunProgram` uses them afterwards.
 */
#include "command_line/number_option.h"
#include "servers/game/game_server.h"
#include "servers/program/server_program.h"

#include <CLI/CLI.hpp>

#include <cstdint>

namespace {

void Serve(const Servers::GameOptions& options, int port) {
    // The server lives as long as this scope, and its destructor ends the accepting once the wait
    // returns.
    const Servers::GameServer server(options, port);
    // Asks the server for its port, since the one passed in may be 0, for any free one.
    Servers::AnnounceAndWait("127.0.0.1:" + std::to_string(server.Port()));
}

} // namespace

int main(int argc, char** argv) {
    Servers::GameOptions options;
    int port = 0;
    CLI::App parser("Logs clients in on 127.0.0.1 and echoes their messages: prints its address, and runs "
                    "until SIGINT or SIGTERM.",
                    "thornwake-game-server");
    Servers::AddPortOption(parser, port);
    CommandLine::AddOption(
        parser, "--nonce", "TEXT",
        Base::Format("a text of {0} bytes", Servers::Wire::CipherSettings::kNonceBytes),
        [&options](std::string_view nonce) {
            if (nonce.size() != Servers::Wire::CipherSettings::kNonceBytes) {
                return false;
            }
            options.cipher.nonce = nonce;
            return true;
        },
        "The client's net.nonce; " + options.cipher.nonce + " by default");
    CommandLine::AddNumberOption<std::uint32_t>(
        parser, "--counter", "N", {.least = 0, .most = UINT32_MAX},
        [&options](std::uint32_t counter) { options.cipher.initialCounter = counter; },
        "The client's net.initialCounter; " + std::to_string(options.cipher.initialCounter) + " by default");
    // The `!` makes the flag a negative one: giving `--plain` sets `secure` to false.
    parser.add_flag("!--plain", options.secure, "Leave the link unenciphered");
    return Servers::RunProgram(parser, argc, argv, [&] { Serve(options, port); });
}
