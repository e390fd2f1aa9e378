/*
 * Gives a server program its frame: the port option, the exit status and an orderly end.
 * `RunProgram` blocks the end signals, parses, then calls `serve`, which is expected to finish in
 * `AnnounceAndWait`. When the wait ends, `serve` returns, its locals are destroyed, and the status
 * is 0.
 */
#include "servers/program/server_program.h"

#include "base/errors.h"
#include "command_line/number_option.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace Servers {
namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

sigset_t EndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

CLI::Option* AddPortOption(CLI::App& parser, int& port) {
    return CommandLine::AddNumberOption<int>(
        parser, "--port", "N", {.least = 0, .most = 65535}, [&port](int number) { port = number; },
        "The port to listen on; 0, the default, for any free one");
}

int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<void()>& serve) {
    // Blocked before the server's threads start, so that only `sigwait` sees them.
    const sigset_t signals = EndSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        CommandLine::Parse(parser, argc, argv);
        serve();
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a `ParseError`, with exit code 0. `exit` prints the
        // text, and the library's other codes all become 2.
        return parser.exit(error) == 0 ? 0 : kBadCommandLine;
    } catch (...) {
        std::cerr << parser.get_name() + ": " + Base::DescribeCurrentException() + '\n';
        return kFailed;
    }
}

void AnnounceAndWait(std::string_view address) {
    std::cout << address << '\n' << std::flush;
    // A signal that came during start-up is still pending, and ends this wait at once.
    const sigset_t signals = EndSignals();
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace Servers
