/*
 * Declares the patch sub-command, whose callback makes a patch file from two folders of a package
 * and prints its JSON entry on standard output.
 */
#include "base/json.h"
#include "command_line/path_option.h"
#include "mirvfs/update/patch_maker.h"
#include "pack/commands.h"
#include "pack/output_check.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

namespace Pack {

void AddPatchCommand(CLI::App& parser) {
    CLI::App* command =
        parser.add_subcommand("patch", "Pack what changed in a package, and print the entry for patch.meta");
    struct Paths {
        std::string from;
        std::string to;
        std::string out;
    };
    // Shared with the callback, which outlives this call; the options hold references to the
    // fields, so the struct must stay in place until the parse is over.
    const auto paths = std::make_shared<Paths>();
    CommandLine::AddPathOption(*command, "OLD", "DIR", paths->from,
                               "The package's folder as it was; an empty one for a first install")
        ->required();
    CommandLine::AddPathOption(*command, "NEW", "DIR", paths->to, "The package's folder as it is to be")
        ->required();
    CommandLine::AddPathOption(*command, "OUT", "FILE", paths->out, "The patch file to write")->required();
    command->callback([paths] {
        RefuseOutputInInputs({"OUT", paths->out}, {{"OLD", paths->from}, {"NEW", paths->to}});
        const Base::Json entry = Mirvfs::MakePatch(paths->from, paths->to, paths->out);
        // Reached only once MakePatch has returned, so a raise leaves standard output without an
        // entry.
        std::cout << Base::DumpJson(entry) << '\n';
    });
}

} // namespace Pack
