/*
 * Runs Lua snippets against the static utility tables that scripts use, and checks what comes out
 * on the C++ side. The device script is shared by two tests, one with an Android activity and one
 * without, so the same calls are compared as recorded Java calls and as logged errors. The JSON
 * test asserts inside Lua itself, and the texture test goes through the resource loader and ends
 * by checking that no bundle stays open.
 */
#include "android/java/activity.h"
#include "android/java/java_layer.h"
#include "engine/graphics/image.h"
#include "engine/scene/system/screen.h"
#include "script/family_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Android;
using testing::ElementsAre;
using testing::FieldsAre;

using UtilityFunctionsTest = Testing::FamilyTest;

/// Gives whether notifications are enabled.
constexpr std::string_view kDeviceCalls = R"(
    local Push = Lua.SchedulingPushStaticFunctions
    Lua.ClipBoardStaticFunctions.CopyToClipBoard("gift code")
    Push.SetPushNotification(7, "stamina", "Rested", "Come back", 1 << 40, "game")
    Push.CancelSchedulingWorkerByMessageId(7)
    Push.CancelSchedulingWorkerByType("stamina")
    Push.OpenTheNotificationSettingUI()
    return Push.AreNotificationsEnabled())";

// The script makes six calls but five are recorded: cancelling by message id reaches no Java
// method. The time 1 << 40 would become 0 if it were cut to 32 bits, so it shows that the whole
// 64-bit value crosses over.
TEST_F(UtilityFunctionsTest, TheClipboardAndNotificationsReachJava) {
    // False is the opposite of what the script gets without an activity, so the result must come
    // from this answer.
    JavaLayer::SetAnswer("com.quarlow.NotificationUtility", "AreNotificationsEnabled", false);
    EXPECT_FALSE(RunLua<bool>(kDeviceCalls));

    const JavaObject activity = CurrentActivity();
    EXPECT_THAT(JavaLayer::Calls(),
                ElementsAre(FieldsAre("com.quarlow.ClipboardTools", "copyTextToClipboard",
                                      JavaArguments{activity, "gift code"}),
                            FieldsAre("com.quarlow.SchedulingClass", "setWorker",
                                      JavaArguments{activity, 7, "stamina", "Rested", "Come back",
                                                    std::int64_t{1} << 40, "game", ""}),
                            FieldsAre("com.quarlow.SchedulingClass", "cancelWorkerByTag",
                                      JavaArguments{activity, "stamina"}),
                            FieldsAre("com.quarlow.NotificationUtility", "GoToSettingForNotification",
                                      JavaArguments{activity}),
                            FieldsAre("com.quarlow.NotificationUtility", "AreNotificationsEnabled",
                                      JavaArguments{activity})));

    Engine::Screen::SetKeyboardHeight(400);
    RunLua("gives({400}, Lua.TouchScreenKeyBoardStaticFunctions.GetTouchScreenKeyBoardHeight())");
}

TEST_F(UtilityFunctionsTest, WithoutAnActivityOnlyNotificationsComplain) {
    SetActivityPresent(false);
    EXPECT_TRUE(RunLua<bool>(kDeviceCalls));
    EXPECT_THAT(JavaLayer::Calls(), testing::IsEmpty());
    // One error for each notification call that reaches Java in the test above. The clipboard call
    // is dropped silently, and a fifth error would stay untaken and fail the test.
    for (int call = 0; call < 4; ++call) {
        EXPECT_TRUE(appLog.TakeError("SchedulingPushStaticFunctions: activity is null"));
    }
}

TEST_F(UtilityFunctionsTest, JsonBecomesTablesOrNil) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must stay an integer.
    // 18446744073709551615 is above the signed 64-bit range and becomes a float of about 1.8e19. A
    // null leaves a gap in the list instead of moving later items down. Bad text, invalid UTF-8, a
    // number too large for a double and excessive nesting all give nil, as a plain "null" does.
    RunLua(R"(
        local parse = Lua.JsonTextUtility.StringToDictionary
        local root = parse[[{"a": 1, "list": [true, null, {"text": "\u00e9"}, 0.5], "off": false,
                             "id": 9007199254740993, "huge": 18446744073709551615}]]
        assert(math.type(root.a) == "integer" and root.off == false and root.id == 9007199254740993)
        assert(root.list[1] and root.list[2] == nil and root.list[3].text == "é" and root.list[4] == 0.5)
        assert(root.huge > 1e19 and parse("-3") == -3 and parse('"a"') == "a")

        local function nested(depth) return ("["):rep(depth) .. ("]"):rep(depth) end
        assert(parse(nested(256))[1][1])
        for _, text in ipairs{"{", "", "[1] 2", "1e999", '"\xff"', "null", nested(200000)} do
            assert(parse(text) == nil)
        end)");
}

TEST_F(UtilityFunctionsTest, ATextureIsHeldByItsHandle) {
    StartLoader({{"art", {{"sky.png", Engine::Image(4, 2).EncodePng()}}}});
    // The handle and the texture are globals because a later snippet uses them. A failed load
    // still returns a handle that can be released, and releasing the unknown handle 999 also gives
    // true.
    RunLua(R"(
        Resources = Quarlow.Frameworks.Lua.ResourceStaticFunctions
        handle, sky = Resources.LoadTexture2D("art", "sky")
        local spent, missing = Resources.LoadTexture2D("art", "sea")
        assert(missing == nil and Resources.ReleaseAsset(spent) and Resources.ReleaseAsset(999)))");
    // Clears the errors logged so far, which would otherwise fail the test at its end.
    appLog.TakeErrors();
    Step(2);
    RunLua("assert(sky.width == 4 and Resources.ReleaseAsset(handle))");
    EXPECT_TRUE(AllBundlesReleased());
}

} // namespace
