#include "base/json.h"
#include "mirvfs/update/patch_maker.h"
#include "pack/commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Pack {

void AddPatchCommand(CLI::App& parser) {
    CLI::App* command =
        parser.add_subcommand("patch", "Pack what changed in a package, and print the entry for patch.meta");
    const CLI::Option* from =
        command->add_option("OLD", "The package's folder as it was; an empty one for a first install")
            ->required();
    const CLI::Option* to = command->add_option("NEW", "The package's folder as it is to be")->required();
    const CLI::Option* out = command->add_option("OUT", "The patch file to write")->required();
    command->callback([from, to, out] {
        const Base::Json entry =
            Mirvfs::MakePatch(from->as<std::string>(), to->as<std::string>(), out->as<std::string>());
        std::cout << Base::DumpJson(entry) << '\n';
    });
}

} // namespace Pack
