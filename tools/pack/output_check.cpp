#include "pack/output_check.h"

#include "base/format.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

namespace Pack {
namespace {

std::filesystem::path Resolved(const std::string& path) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path));
}

// Whether `inner` is `outer` or lies below it, part by part, so that "new2" is not taken for inside "new".
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    const auto [innerEnd, outerEnd] = std::ranges::mismatch(inner, outer);
    return outerEnd == outer.end() || ((*outerEnd).empty() && std::next(outerEnd) == outer.end());
}

} // namespace

void RefuseOutputInInputs(const NamedPath& output, const std::vector<NamedPath>& inputs) {
    const std::filesystem::path out = Resolved(output.path);
    for (const NamedPath& input : inputs) {
        const std::filesystem::path in = Resolved(input.path);
        if (IsWithin(out, in)) {
            const bool same = IsWithin(in, out);
            throw CLI::ValidationError(
                Base::Format("{0} {1:q} {2} {3} {4:q}: the packer writes nothing into its inputs",
                             output.name, output.path, same ? "is" : "lies inside", input.name, input.path));
        }
    }
}

} // namespace Pack
