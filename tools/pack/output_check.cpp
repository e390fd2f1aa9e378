#include "pack/output_check.h"

#include "base/descriptor.h"
#include "base/format.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace Pack {
namespace {

namespace fs = std::filesystem;

// As the system counts links on one path before it gives up with ELOOP.
constexpr int kLinkLimit = 40;

struct Identity {
    dev_t device;
    ino_t inode;

    bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return std::nullopt;
    }
    return Identity{status.st_dev, status.st_ino};
}

std::optional<Identity> IdentityOf(const fs::path& path) {
    const Base::Descriptor folder(open(path.c_str(), O_PATH | O_CLOEXEC));
    return folder ? IdentityOf(folder.Number()) : std::nullopt;
}

// Where a write to the path lands: the deepest folder that exists on its way, and whether that is the path
// itself.
struct Reach {
    fs::path folder;
    bool whole;
};

// Follows the path part by part as the system would, through links, dangling ones too; none for a loop of
// links, which no write gets through. The folders that are missing on the way are those that the write makes
// first, and a ".." after them leads back up to where they were made.
std::optional<Reach> ReachOf(const fs::path& path) {
    const fs::path absolute = fs::absolute(path);
    const fs::path relative = absolute.relative_path();
    std::vector<fs::path> left(relative.begin(), relative.end()); // Taken from the back.
    std::ranges::reverse(left);
    fs::path at = absolute.root_path();
    int links = 0;
    int made = 0; // Folders below `at` that the write would make.
    while (!left.empty()) {
        const fs::path part = std::move(left.back());
        left.pop_back();
        if (part.empty() || part == ".") {
            continue;
        }
        if (made > 0) {
            made += part == ".." ? -1 : 1;
            continue;
        }
        const fs::path next = at / part;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(next, error).type();
        if (type == fs::file_type::symlink) {
            const fs::path target = fs::read_symlink(next, error);
            if (error || ++links > kLinkLimit) {
                return std::nullopt;
            }
            if (target.is_absolute()) {
                at = target.root_path();
            }
            const fs::path parts = target.relative_path();
            left.insert(left.end(), std::make_reverse_iterator(parts.end()),
                        std::make_reverse_iterator(parts.begin()));
            continue;
        }
        if (type == fs::file_type::not_found) {
            made = 1;
            continue;
        }
        if (type != fs::file_type::directory) { // A file, which the write replaces, or fails on.
            return Reach{at, false};
        }
        at = next;
    }
    return Reach{at, made == 0};
}

// The input that the path is or lies inside, and whether it is that input.
std::optional<std::pair<const NamedPath*, bool>>
InputReached(const fs::path& path, const std::vector<NamedPath>& inputs,
             const std::vector<std::optional<Identity>>& identities) {
    const std::optional<Reach> reach = ReachOf(path);
    if (!reach) {
        return std::nullopt;
    }
    Base::Descriptor folder(open(reach->folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (bool first = true; folder; first = false) {
        const std::optional<Identity> identity = IdentityOf(folder.Number());
        for (size_t index = 0; index < inputs.size(); ++index) {
            if (identity && identity == identities[index]) {
                return std::pair{&inputs[index], first && reach->whole};
            }
        }
        Base::Descriptor parent(openat(folder.Number(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent || IdentityOf(parent.Number()) == identity) { // The root is its own parent.
            break;
        }
        folder = std::move(parent);
    }
    return std::nullopt;
}

} // namespace

void RefuseOutputInInputs(const NamedPath& output, const std::vector<NamedPath>& inputs,
                          const std::vector<std::string>& written) {
    std::vector<std::optional<Identity>> identities;
    for (const NamedPath& input : inputs) {
        identities.push_back(IdentityOf(fs::path(input.path)));
    }
    if (const auto reached = InputReached(output.path, inputs, identities)) {
        const auto [input, same] = *reached;
        throw CLI::ValidationError(
            Base::Format("{0} {1:q} {2} {3} {4:q}: the packer writes nothing into its inputs", output.name,
                         output.path, same ? "is" : "lies inside", input->name, input->path));
    }
    for (const std::string& name : written) {
        if (const auto reached = InputReached(fs::path(output.path) / name, inputs, identities)) {
            const auto [input, same] = *reached;
            throw CLI::ValidationError(Base::Format(
                "{0} {1:q} holds {2:q}, which {3} {4} {5:q}: the packer writes nothing into its inputs",
                output.name, output.path, name, same ? "is" : "lies inside", input->name, input->path));
        }
    }
}

} // namespace Pack
