#include "support/child_process.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Testing {
namespace {

using Words = std::vector<std::string>;

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Runs the packer in the folder.
ProcessResult PackIn(const ScratchFolder& work, const Words& arguments) {
    Words command{"/usr/bin/env", "-C", work.Path(), THORNWAKE_PACK};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command);
}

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
        const ProcessResult result = PackIn(work, arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.errors, testing::HasSubstr(name + " takes a path, not \"\""));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.Path()), {}), 3);
    }
}

// Every file below the folder, with its bytes, by its path in the folder.
std::map<std::string, std::string> Tree(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        files[name] = entry.is_regular_file() ? ReadWhole(entry.path()) : "(" + name + ")";
    }
    return files;
}

// Packing into what it reads would overwrite a file of the package, or pack its own output the next time.
TEST(PackCommandLine, RefusesAnOutputThatIsOrLiesInsideAnInput) {
    const ScratchFolder work;
    for (const auto& [folder, version] : {std::pair{"old", "1"}, std::pair{"new", "2"}}) {
        work.Write(
            std::string(folder) + "/version.meta",
            R"({"name": "main", "fromversion": 0, "versionserver": [], "downloadserver": [], "version": )" +
                std::string(version) + "}");
        work.Write(std::string(folder) + "/a.txt", folder);
    }
    work.Write("in/ui/common/title.txt", "Title");
    std::filesystem::create_directory_symlink("new", work.Path("linked"));
    const struct {
        Words arguments;
        std::string message;
    } cases[] = {
        {{"patch", "old", "new", "new/a.txt"}, R"(OUT "new/a.txt" lies inside NEW "new")"},
        {{"patch", "old", "new", "new/version.meta"}, R"(OUT "new/version.meta" lies inside NEW "new")"},
        {{"patch", "old", "new", "new/p.zip"}, R"(OUT "new/p.zip" lies inside NEW "new")"},
        {{"patch", "old", "new", "./new/sub/../p.zip"}, R"(OUT "./new/sub/../p.zip" lies inside NEW "new")"},
        {{"patch", "old", "new", "old/p.zip"}, R"(OUT "old/p.zip" lies inside OLD "old")"},
        {{"patch", "old", "new/", "new"}, R"(OUT "new" is NEW "new/")"},
        {{"patch", "old", "new", "linked/p.zip"}, R"(OUT "linked/p.zip" lies inside NEW "new")"},
        {{"patch", "old", "linked", "new/p.zip"}, R"(OUT "new/p.zip" lies inside NEW "linked")"},
        {{"bundles", "in", "in/ui"}, R"(OUT "in/ui" lies inside SOURCE "in")"},
        {{"bundles", "in", "in"}, R"(OUT "in" is SOURCE "in")"},
        {{"bundles", "in/", "in/ui/common/"}, R"(OUT "in/ui/common/" lies inside SOURCE "in/")"},
    };
    const auto before = Tree(work.Path());
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProcessResult result = PackIn(work, arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.errors,
                    testing::HasSubstr(message + ": the packer writes nothing into its inputs"));
        EXPECT_EQ(Tree(work.Path()), before);
    }

    // A sibling whose name begins with the input's is not inside it.
    for (const Words& arguments :
         {Words{"patch", "old", "new", "new2/p.zip"}, Words{"bundles", "in", "in2"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProcessResult result = PackIn(work, arguments);
        EXPECT_EQ(result.status, 0) << result.errors;
    }
}

} // namespace
} // namespace Testing
