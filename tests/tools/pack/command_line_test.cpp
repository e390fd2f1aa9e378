#include "support/child_process.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Testing {
namespace {

using Words = std::vector<std::string>;

// An empty path would stand for the working folder: packing would write there, or read a version.meta from
// it.
TEST(PackCommandLine, RefusesAnEmptyPath) {
    const ScratchFolder work;
    work.Write("in/ui/title.txt", "Title");
    work.Write("version.meta", R"({"name": "main", "fromversion": 0, "versionserver": [],
        "downloadserver": [], "version": 1})");
    work.Write("new/version.meta", R"({"name": "main", "fromversion": 0, "versionserver": [],
        "downloadserver": [], "version": 2})");
    const struct {
        Words arguments;
        std::string name;
    } cases[] = {
        {{"bundles", "in", ""}, "OUT"},         {{"bundles", "", "out"}, "SOURCE"},
        {{"patch", "", "new", "p.zip"}, "OLD"}, {{"patch", "new", "", "p.zip"}, "NEW"},
        {{"patch", "in", "new", ""}, "OUT"},
    };
    for (const auto& [arguments, name] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        Words command{"/usr/bin/env", "-C", work.Path(), THORNWAKE_PACK};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const ProcessResult result = RunProcess(command);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.errors, testing::HasSubstr(name + " takes a path, not \"\""));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.Path()), {}), 3);
    }
}

} // namespace
} // namespace Testing
