/*
 * Checks which paths the packer refuses before it writes, by running it as a child process inside
 * a scratch folder and comparing its status and errors. An empty path, or an output that reaches
 * an input directly, by a link, by ".." or by a mount, must end with status 2. The tests also take
 * a picture of the folder's contents before a run and compare it afterwards, so that a refusal
 * which still wrote something fails.
 */
#include "support/child_process.h"

#include <gmock/gmock.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Testing {
namespace {

using Words = std::vector<std::string>;

// Reads in binary through the stream's buffer, so the bytes come back unchanged, with line ends
// and NULs kept.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Runs the packer in the folder.
ProcessResult PackIn(const ScratchFolder& work, const Words& arguments) {
    // env -C changes the folder for the child alone, so the cases can use short relative paths
    // while the test process stays where it is.
    Words command{"/usr/bin/env", "-C", work.Path(), THORNWAKE_PACK};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command);
}

// An empty path would stand for the working folder: packing would write there, or read a version.meta from
// it.
TEST(PackCommandLine, RefusesAnEmptyPath) {
    const ScratchFolder work;
    work.Write("in/ui/title.txt", "Title");
    // Both records are complete, with version 1 in the working folder and 2 in "new". If "" were
    // taken for the working folder, patching from "" to "new" would find two versions in order, so
    // the refusal has to come from the empty path itself.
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
        // The three entries are in, new and version.meta. A fourth would mean that the refused run
        // left something in the working folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.Path()), {}), 3);
    }
}

// Every file below the folder, with its bytes, by its path in the folder.
std::map<std::string, std::string> Tree(const std::string& folder) {
    std::map<std::string, std::string> files;
    // The iterator does not descend into links to folders by default, so a link back into the tree
    // cannot make it loop.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // relative() resolves links first, so a link to an existing folder is entered under the
        // folder it leads to: "linked" and "new" share the key "new" and the same value.
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        // What is not a regular file gets its name in brackets for its bytes, so a new empty
        // folder shows up in a comparison too. A dangling link also lands here until a write
        // through it creates its target.
        files[name] = entry.is_regular_file() ? ReadWhole(entry.path()) : "(" + name + ")";
    }
    return files;
}

// The records of two versions of the package "main", in `old` and `new`.
void WriteVersions(const ScratchFolder& work) {
    // The version comes last in the record so that it can be appended with the closing brace:
    // "old" ends in "version": 1}.
    for (const auto& [folder, version] : {std::pair{"old", "1"}, std::pair{"new", "2"}}) {
        work.Write(
            std::string(folder) + "/version.meta",
            R"({"name": "main", "fromversion": 0, "versionserver": [], "downloadserver": [], "version": )" +
                std::string(version) + "}");
    }
}

// Packing into what it reads would overwrite a file of the package, or pack its own output the next time.
TEST(PackCommandLine, RefusesAnOutputThatIsOrLiesInsideAnInput) {
    const ScratchFolder work;
    WriteVersions(work);
    for (const char* const folder : {"old", "new"}) {
        // This gives the case "new/a.txt" an output that already exists and would be overwritten,
        // next to cases such as "new/p.zip" that would create a file.
        work.Write(std::string(folder) + "/a.txt", folder);
    }
    work.Write("in/ui/common/title.txt", "Title");
    std::filesystem::create_directory_symlink("new", work.Path("linked"));
    // A folder of the output that leads into an input, and dangling links that a write would follow into one.
    std::filesystem::create_directories(work.Path("holder"));
    // A link's target is read from the folder that holds the link, so this one needs "../in" to
    // reach the input, while the links at the top name "new" and "in" directly.
    std::filesystem::create_directory_symlink("../in", work.Path("holder/ui"));
    std::filesystem::create_symlink("new/p.zip", work.Path("dangling.zip"));
    std::filesystem::create_symlink("in/out", work.Path("dangling"));
    std::filesystem::create_symlink("../new/sub/p.zip", work.Path("holder/deep"));
    // The messages quote the paths as they were typed, not as resolved. For "holder" the output
    // folder itself lies apart from the source, but the bundle ui/common would go to
    // holder/ui/common, and the link holder/ui turns that into in/common. So the check has to
    // follow the path of each bundle, not just OUT.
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
        {{"bundles", "in", "holder"}, R"(OUT "holder" holds "ui/common", which lies inside SOURCE "in")"},
        {{"bundles", "in", "holder/ui"}, R"(OUT "holder/ui" is SOURCE "in")"},
        {{"bundles", "in", "dangling"}, R"(OUT "dangling" lies inside SOURCE "in")"},
        {{"patch", "old", "new", "dangling.zip"}, R"(OUT "dangling.zip" lies inside NEW "new")"},
        {{"patch", "old", "new", "holder/deep"}, R"(OUT "holder/deep" lies inside NEW "new")"},
        // Folders that the write would make, and then leave by "..".
        {{"patch", "old", "new", "made/../new/p.zip"}, R"(OUT "made/../new/p.zip" lies inside NEW "new")"},
        {{"bundles", "in", "made/deeper/../../in"}, R"(OUT "made/deeper/../../in" is SOURCE "in")"},
        {{"bundles", "in", "holder/ui/made/../out"},
         R"(OUT "holder/ui/made/../out" lies inside SOURCE "in")"},
    };
    // One picture serves all the cases, since a refused run must leave the tree as it was for the
    // next one.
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
        // These runs succeed and create new2 and in2, so they have to come after the loop that
        // compares the tree with its earlier state.
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProcessResult result = PackIn(work, arguments);
        EXPECT_EQ(result.status, 0) << result.errors;
    }
}

// Mounted elsewhere, an input is the same folder under another name.
TEST(PackCommandLine, RefusesAnOutputThatReachesAnInputByAMount) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root mounts folders";
    }
    const ScratchFolder work;
    WriteVersions(work);
    work.Write("in/ui/title.txt", "Title");
    // A bind mount needs an existing folder to be mounted on.
    std::filesystem::create_directory(work.Path("view"));
    const struct {
        std::string mounted;
        Words arguments;
        std::string message;
    } cases[] = {
        {"in", {"bundles", "in", "view/out"}, R"(OUT "view/out" lies inside SOURCE "in")"},
        {"in", {"bundles", "view", "in/out"}, R"(OUT "in/out" lies inside SOURCE "view")"},
        {"in", {"bundles", "in", "view"}, R"(OUT "view" is SOURCE "in")"},
        {"new", {"patch", "old", "new", "view/p.zip"}, R"(OUT "view/p.zip" lies inside NEW "new")"},
        {"new", {"patch", "old", "view", "new/p.zip"}, R"(OUT "new/p.zip" lies inside NEW "view")"},
    };
    for (const auto& [mounted, arguments, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // The bind mount shows the input under "view" with no link to resolve, so the text of
        // view/out never leads to "in", even after links are followed. Comparing resolved paths
        // alone would miss it.
        ASSERT_EQ(mount(work.Path(mounted).c_str(), work.Path("view").c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        // Taken with the mount in place, because the tree then also lists what "view" shows.
        const auto before = Tree(work.Path());
        const ProcessResult result = PackIn(work, arguments);
        EXPECT_EQ(Tree(work.Path()), before);
        // Unmounted before the result is judged, and with an ASSERT, since going on would stack
        // the next case's mount on top of this one. MNT_DETACH lets go of the folder even if
        // something still uses it.
        ASSERT_EQ(umount2(work.Path("view").c_str(), MNT_DETACH), 0) << std::strerror(errno);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.errors,
                    testing::HasSubstr(message + ": the packer writes nothing into its inputs"));
    }
}

} // namespace
} // namespace Testing
