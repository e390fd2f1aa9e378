/*
 * Compares the members bound to Lua with a table kept in a script, and checks what gets logged for
 * objects without the needed component. The script returns a function that asks BoundMembers for
 * the names of each class.
 */
#include "base/files.h"
#include "lua/registry.h"
#include "script/family_test.h"

#include <gmock/gmock.h>

namespace Quarlow {
namespace {

using FamilyTableTest = Testing::FamilyTest;

// An unbound class gives an empty list, not an error.
std::vector<std::string> BoundMembers(const std::string& className) {
    std::vector<std::string> names;
    if (const Scripting::ClassBinding* binding = Scripting::Registry::Default().Find(className)) {
        for (const auto& [key, member] : binding->members) {
            names.push_back(member.name);
        }
    }
    return names;
}

TEST_F(FamilyTableTest, EveryFamilyHasJustItsMembersAndTreatsMissingTargetsAsListed) {
    const auto check = Lua().Run<LuaFunction>(ReadFile(FAMILY_TABLE_SCRIPT), "family_table.lua");
    // The result lists the problems found, so a failure prints them.
    EXPECT_THAT(check.Call<std::vector<std::string>>(std::function(BoundMembers)), testing::IsEmpty());

    // Each is told of the one object that lacked its component, and not of the missing ones.
    EXPECT_EQ(appLog.Lines("[Warn] SoftMaskStaticFunctions: 没有softmask脚本").size(), 1U);
    EXPECT_TRUE(appLog.TakeError("no FrameDataBehaviour on frame bare, dont need RemoveFrameChild"));
}

} // namespace
} // namespace Quarlow
