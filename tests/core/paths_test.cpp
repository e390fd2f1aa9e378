/*
 * Checks how two path pieces are joined, directly in C++ and through the Lua bindings, where the
 * data roots are visible as well.
 */
#include "core/path.h"
#include "support/client/client_test.h"

namespace Quarlow::Common {
namespace {

using ConfigTest = Testing::ClientTest;

// A leading "../" cuts the first path at its last slash and is kept once no slash is left: "a/b"
// with "../../../x" loses "b", then keeps two groups.
TEST(PathTest, ResolvesOnlyLeadingGroupsThatHaveAFolderToLeave) {
    const std::array<const char*, 3> cases[] = {
        {"a/b/c/", "d", "a/b/c/d"},
        {"a/b/c/", "../../d", "a/d"},
        {"/a", "../x", "/x"},
        {"", "x", "/x"},
        {"a//", "b", "a//b"},
        {"a", "/b", "a//b"},
        {"a/b", "x/../y", "a/b/x/../y"},
        {"a/b", "../../../x", "a/../../x"},
    };
    for (const auto& [first, second, joined] : cases) {
        EXPECT_EQ(Path::PathCombine(first, second), joined);
    }
}

TEST_F(ConfigTest, ScriptsSeeTheDataRoots) {
    EXPECT_EQ(RunLua<std::string>("return Quarlow.Config.ExternalMainPath"), data.Path("gamedata/main"));
    EXPECT_EQ(
        RunLua<std::string>("return Quarlow.Path.PathCombineSimple(Quarlow.Config.InternalPath, '../x')"),
        "gamedata/../x");
}

} // namespace
} // namespace Quarlow::Common
