#include "command_line/number_option.h"
#include "servers/program/server_program.h"
#include "servers/update/update_server.h"

#include <CLI/CLI.hpp>

#include <cstdint>

namespace {

struct Options {
    std::string folder;
    int port = 0;
    std::uint32_t slowMilliseconds = 0;
    std::vector<std::pair<std::string, std::string>> faults; ///< Path and kind.
};

void Serve(const Options& options) {
    Servers::UpdateServer server(options.folder, options.port);
    server.SlowDown(std::chrono::milliseconds(options.slowMilliseconds));
    for (const auto& [path, kind] : options.faults) {
        const std::optional<Servers::Fault> fault = Base::EnumFromName<Servers::Fault>(kind);
        if (!fault) {
            throw CLI::ValidationError("--fault", "There is no fault named " + kind);
        }
        server.Misbehave(path, *fault);
    }
    Servers::AnnounceAndWait(server.Url());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("Serves updates on 127.0.0.1: prints its address, and runs until SIGINT or SIGTERM.",
                    "thornwake-update-server");
    parser.add_option("FOLDER", options.folder, "What to serve; \"{origin}\" in a .meta file is the address")
        ->required()
        ->check(CLI::ExistingDirectory);
    Servers::AddPortOption(parser, options.port);
    CommandLine::AddNumberOption<std::uint32_t>(
        parser, "--slow", "MILLISECONDS", {.least = 0, .most = UINT32_MAX, .unit = "milliseconds"},
        [&options](std::uint32_t milliseconds) { options.slowMilliseconds = milliseconds; },
        "Take this long over each file but the metadata");
    parser
        .add_option("--fault", options.faults,
                    "Spoil one answer: ErrorStatus, Cut, Stall, IgnoreRange, Corrupt")
        ->type_name("PATH KIND")
        ->allow_extra_args(false);
    return Servers::RunProgram(parser, argc, argv, [&] { Serve(options); });
}
