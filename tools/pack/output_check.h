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
/// one of the inputs or lies inside one, or when a file that the packer writes below it, by its name in
/// `written`, would: packing would write into what it reads, or over it. Each path is followed as a write
/// would follow it, through every link, a dangling one too, since the write would create what it names, down
/// to the deepest folder that exists on its way; then that folder and each one above it are compared with the
/// inputs by what they are, their device and inode, so that neither a link nor a mount of an input elsewhere
/// hides it.
void RefuseOutputInInputs(const NamedPath& output, const std::vector<NamedPath>& inputs,
                          const std::vector<std::string>& written = {});

} // namespace Pack
