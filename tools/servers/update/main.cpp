#include "servers/program/server_program.h"
#include "servers/update/update_server.h"

#include <CLI/CLI.hpp>

namespace {

struct Options {
    std::string folder;
    int port = 0;
    unsigned slowMilliseconds = 0;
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
    parser.add_option("--port", options.port, "Any free one by default")->check(CLI::Range(0, 65535));
    parser.add_option("--slow", options.slowMilliseconds, "Take this long over each file but the metadata")
        ->type_name("MILLISECONDS");
    parser
        .add_option("--fault", options.faults,
                    "Spoil one answer: ErrorStatus, Cut, Stall, IgnoreRange, Corrupt")
        ->type_name("PATH KIND")
        ->allow_extra_args(false);
    return Servers::RunProgram(parser, argc, argv, [&] { Serve(options); });
}
