#pragma once

#include <string>
#include <vector>

namespace Pack {

/// A path of the command line, with the name that the help gives it.
struct NamedPath {
    std::string name;
    std::string path;
};

/// Raises a `CLI::ValidationError`, which ends the run with 2 before anything is written, when the output is
/// one of the inputs or lies inside one: packing would write into what it reads, or over it. Paths are
/// compared as the system resolves them, through links, whether or not they exist yet.
void RefuseOutputInInputs(const NamedPath& output, const std::vector<NamedPath>& inputs);

} // namespace Pack
