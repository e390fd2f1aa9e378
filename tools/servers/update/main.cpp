/*
 * Turns a command line into a running update server. Parsing fills one `Options` object through
 * callbacks, and `Serve` then builds the server from it, so the folder and the faults are checked
 * before a port is opened. `Serve` blocks until a signal comes, which keeps its local server alive
 * for as long as it is needed.
 */
#include "base/text.h"
#include "command_line/number_option.h"
#include "command_line/path_option.h"
#include "servers/program/server_program.h"
#include "servers/update/update_server.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>

namespace {

using Servers::Fault;

struct Options {
    std::string folder;
    int port = 0;
    std::uint32_t slowMilliseconds = 0;
    std::vector<std::pair<std::string, Fault>> faults; ///< By path.
};

/// Such as "ErrorStatus, Cut or Corrupt".
std::string FaultNames() {
    std::vector<std::string> names;
    for (const Base::EnumEntry& entry : Base::EnumEntries<Fault>()) {
        names.emplace_back(entry.name);
    }
    // The last name is split off for the "or", which needs at least one enumerator: five give
    // "ErrorStatus, Cut, Stall, IgnoreRange or Corrupt".
    const std::string last = names.back();
    names.pop_back();
    return Base::Join(names, ", ") + " or " + last;
}

/// Checks each fault as the command line is read, so that none is refused once the server listens.
void AddFaultOption(CLI::App& parser, Options& options) {
    const auto read = [&options](const std::vector<std::pair<std::string, std::string>>& faults) {
        for (const auto& [path, kind] : faults) {
            const std::optional<Fault> fault = Base::EnumFromName<Fault>(kind);
            if (!fault) {
                throw CLI::ValidationError(
                    Base::Format("--fault takes a kind of {0}, not {1:q}", FaultNames(), kind));
            }
            // `Misbehave` makes the same test, but would raise only after the server had started,
            // and the status would be 1 instead of 2.
            if (!Servers::RequestedFile(path)) {
                throw CLI::ValidationError(
                    Base::Format("--fault takes a path that begins with \"/\" and stays inside the folder, "
                                 "such as \"/main/patch.meta\", not {0:q}",
                                 path));
            }
            // Command-line order is kept, since faults for the same path are used up in that
            // order.
            options.faults.emplace_back(path, *fault);
        }
    };
    // A vector option would otherwise go on taking values: in `--fault /a.bin Cut updates`, the
    // folder `updates` would be read as the start of a second pair. Each further fault needs its
    // own `--fault`.
    parser
        .add_option_function<std::vector<std::pair<std::string, std::string>>>(
            "--fault", read, "Spoil one answer: " + FaultNames())
        ->type_name("PATH KIND")
        ->allow_extra_args(false);
}

void Serve(const Options& options) {
    Servers::UpdateServer server(options.folder, options.port);
    // The delay and the faults are set before the address is printed, so a client that waits for
    // that line cannot get an unspoiled answer first.
    server.SlowDown(std::chrono::milliseconds(options.slowMilliseconds));
    for (const auto& [path, fault] : options.faults) {
        server.Misbehave(path, fault);
    }
    Servers::AnnounceAndWait(server.Url());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("Serves updates on 127.0.0.1: prints its address, and runs until SIGINT or SIGTERM.",
                    "thornwake-update-server");
    // An empty path is refused first, by the rule of every program, and not taken for a folder that is
    // missing.
    const auto existing = [](const std::string& path) {
        // With an error code, a path that cannot be examined counts as no directory and gets the
        // message below, where the other overload would throw. An empty result means the value is
        // accepted.
        std::error_code error;
        return path.empty() || std::filesystem::is_directory(path, error)
                   ? std::string()
                   : Base::Format("Directory does not exist: {0:q}", path);
    };
    CommandLine::AddPathOption(parser, "FOLDER", "DIR", options.folder,
                               "What to serve; \"{origin}\" in a .meta file is the address")
        ->required()
        ->check(existing, "DIR");
    Servers::AddPortOption(parser, options.port);
    CommandLine::AddNumberOption<std::uint32_t>(
        parser, "--slow", "MILLISECONDS", {.least = 0, .most = UINT32_MAX, .unit = "milliseconds"},
        [&options](std::uint32_t milliseconds) { options.slowMilliseconds = milliseconds; },
        "Take this long over each file but the metadata");
    AddFaultOption(parser, options);
    // The lambda refers to `options` and reads it only when called, after parsing has filled it.
    return Servers::RunProgram(parser, argc, argv, [&] { Serve(options); });
}
