#pragma once

namespace CLI {
class App;
}

// Each sub-command has a file of its own, and a function here that adds it to the parser. Its callback does
// the work, and raises on failure.
namespace Pack {

void AddBundlesCommand(CLI::App& parser);
void AddPatchCommand(CLI::App& parser);

} // namespace Pack
