/*
 * Declares the bundles sub-command: parsing fills two paths, then the callback checks them,
 * gathers the bundles from SOURCE and writes them to OUT. An exception from one step skips those
 * after it, so a refused output is not written to.
 */
#include "command_line/path_option.h"
#include "engine/bundles/bundle_packer.h"
#include "pack/commands.h"
#include "pack/output_check.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

namespace Pack {

void AddBundlesCommand(CLI::App& parser) {
    CLI::App* command = parser.add_subcommand("bundles", "Pack folders of assets, and write their manifest");
    struct Paths {
        std::string source;
        std::string out;
    };
    // The options write through references to these fields, and the callback runs after this
    // function has returned; its copy of the pointer keeps them alive.
    const auto paths = std::make_shared<Paths>();
    CommandLine::AddPathOption(*command, "SOURCE", "DIR", paths->source, "Holds a folder for each bundle")
        ->required();
    CommandLine::AddPathOption(*command, "OUT", "DIR", paths->out, "Receives the bundles; created if missing")
        ->required();
    command->callback([paths] {
        RefuseOutputInInputs({"OUT", paths->out}, {{"SOURCE", paths->source}});
        Engine::BundlePacker packer;
        packer.AddFolder(paths->source);
        // A folder in OUT that leads into SOURCE would take the bundles whose names go through it.
        RefuseOutputInInputs({"OUT", paths->out}, {{"SOURCE", paths->source}}, packer.FileNames());
        for (const std::string& warning : packer.Warnings()) {
            std::cerr << "thornwake-pack: warning: " + warning + '\n';
        }
        packer.Write(paths->out);
    });
}

} // namespace Pack
