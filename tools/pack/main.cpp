/*
 * Runs one of two packing sub-commands and turns its outcome into an exit status.
 */
#include "base/errors.h"
#include "command_line/number_option.h"
#include "pack/commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Packs content for shipping.", "thornwake-pack");
    parser.footer("Exit status: 1 when packing failed, 2 for a bad command line.");
    parser.require_subcommand(1);
    Pack::AddBundlesCommand(parser);
    Pack::AddPatchCommand(parser);
    try {
        CommandLine::Parse(parser, argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // Callbacks run inside the parse, so a refused output lands here too: CLI11 gives a
        // ValidationError 105, which becomes 2, while help gives 0 and keeps it.
        return parser.exit(error) == 0 ? 0 : kBadCommandLine;
    } catch (...) {
        std::cerr << "thornwake-pack: " + Base::DescribeCurrentException() + '\n';
        return kFailed;
    }
}
