#include "engine/bundles/bundle_packer.h"
#include "pack/commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Pack {

void AddBundlesCommand(CLI::App& parser) {
    CLI::App* command = parser.add_subcommand("bundles", "Pack folders of assets, and write their manifest");
    const CLI::Option* source = command->add_option("SOURCE", "Holds a folder for each bundle")->required();
    const CLI::Option* out =
        command->add_option("OUT", "Receives the bundles; created if missing")->required();
    command->callback([source, out] {
        Engine::BundlePacker packer;
        packer.AddFolder(source->as<std::string>());
        for (const std::string& warning : packer.Warnings()) {
            std::cerr << "thornwake-pack: warning: " + warning + '\n';
        }
        packer.Write(out->as<std::string>());
    });
}

} // namespace Pack
