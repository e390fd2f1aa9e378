/*
 * Switches a soft mask from Lua and tells an object without the mask, which is logged, from a nil
 * object, which raises.
 */
#include "support/client/client_test.h"

namespace {

using SoftMaskFunctionsTest = Testing::ClientTest;

TEST_F(SoftMaskFunctionsTest, ItSwitchesTheMaskOrWarns) {
    LoadScene(R"({"objects": [{"name": "List", "components": {"Engine.SoftMask": {}}}]})");
    RunLua(R"(
        local switch = Quarlow.Lua.SoftMaskStaticFunctions.SetSoftMaskActive
        local list = Engine.SceneObject.Find("List")
        for _, active in ipairs{false, true} do
            switch(list, active)
            assert(list:GetComponent("SoftMask").enabled == active)
        end
        switch(Engine.SceneObject("Bare"), true)
        assert(not pcall(switch, nil, true))
    )");
    // Exactly one line: Bare causes it, and the nil call must add none.
    EXPECT_EQ(appLog.Lines("[Warn] SoftMaskStaticFunctions: 没有softmask脚本").size(), 1U);
}

} // namespace
