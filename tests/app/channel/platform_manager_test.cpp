/*
 * Runs the platform layer against a simulated Java side and checks what scripts hear from it.
 * Results come back along three paths: at once from the plain channel, from a queue that is worked
 * off as frames step, and through messages sent to a named scene object. The Lua table set up by
 * the fixture collects what the callbacks receive, and the tests compare it in order.
 */
#include "android/java/java_layer.h"
#include "app/channel/agents/android_agent.h"
#include "app/channel/event_analytics.h"
#include "app/channel/platform_call_back.h"
#include "app/channel/platform_manager.h"
#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>
#include <thread>

namespace Quarlow {
namespace {

using Android::JavaArguments;
using Android::JavaLayer;
using Android::kActivityClass;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Platform : public Testing::ClientTest {
protected:
    // The analytics test finds these two values again in the JSON that goes to Java.
    Platform() {
        package.Write("app.json", R"({"settings": {"analytics": {"appId": "id", "serverUrl": "url"}}})");
    }

    void SetUp() override {
        ClientTest::SetUp();
        // Calling hear with a name gives a callback that records the name, a colon and the text it
        // receives, so hear "login" called with "me" records "login:me".
        RunLua(R"(
            PlatformManager, heard = Quarlow.PlatformManager, {}
            function hear(name) return function(json) heard[#heard + 1] = name .. ":" .. json end end)");
    }

    std::vector<std::string> Heard() { return RunLua<std::vector<std::string>>("return heard"); }
};

TEST_F(Platform, UnknownChannelsStopTheStart) {
    // Stays set through all the starts below, so a failed one that still reported success would
    // fail the test.
    PlatformManager::SetInitCallback([] { ADD_FAILURE() << "initialised"; });
    EXPECT_THROW(PlatformManager::Init(), NullReference);
    EXPECT_THAT([&] { StartPlatform("sunv"); },
                ThrowsMessage<IndexOutOfRange>(
                    Base::Format("\"{0}\" names the channel \"sunv\", which has no type after a \"_\"",
                                 package.Path("resources/thornwake_platform.txt"))));
    // A channel without a type is refused before anything is set up: there is no platform name and
    // no callback object yet.
    EXPECT_EQ(PlatformManager::GetPlatform(), "");
    EXPECT_FALSE(SceneObject::Find("SdkCallBackObj"));

    // The error names the file and what it says, as the system reads it.
    for (const auto& [channel, named] : std::vector<std::pair<std::string, std::string>>{
             {"none\n", "\"none\n\""},
             {"None", "\"None\""},
             {"sunvale_a", "\"sunvale\""},
             {"", "\"\""},
             {std::string(1000, 'x'), '"' + std::string(100, 'x') + "...\" (1000 bytes)"}}) {
        // The name is compared exactly, so a trailing newline or a capital letter makes it
        // unknown. For "sunvale_a" the error names the part before the underscore, and a text of
        // 1000 bytes is cut to its first 100.
        EXPECT_THAT([&] { StartPlatform(channel); },
                    ThrowsMessage<InvalidOperation>(
                        Base::Format("null agent in PlatformManager.Init: \"{0}\" names the channel {1}",
                                     package.Path("resources/thornwake_platform.txt"), named)));
    }
    // These starts got further than the one above and left the object behind. Its component count
    // shows that repeated starts do not pile more onto it.
    EXPECT_EQ(SceneObject::Find("SdkCallBackObj")->Components().size(), 2U);
    EXPECT_THROW(PlatformManager::Activate(), NullReference);
}

TEST_F(Platform, ThePlainChannelAnswersByItself) {
    RunLua("PlatformManager.SetLoginCallback(hear 'login') PlatformManager.SetLogoutCallback(hear 'logout')");
    // The channel's ID must be readable by the time this callback runs, as the recorded
    // "init:none" shows.
    PlatformManager::SetInitCallback([this] { RunLua("hear 'init' (PlatformManager.GetChannelID())"); });
    StartPlatform();
    RunLua(R"(
        assert(PlatformManager.GetChannel() == "none" and PlatformManager.GetPlatform() == "Android")
        assert(PlatformManager.GetData("GetProperty", "media") == nil)
        assert(PlatformManager.IsNeedOpenGameExitDialog() and not PlatformManager.InMultiWindow())
        PlatformManager.SetSdkCallback(error)
        PlatformManager.Login("me")
        PlatformManager.Logout("me"))");
    EXPECT_THAT(Heard(), ElementsAre("init:none", "login:me", "logout:"));
}

TEST_F(Platform, QueuedResultsRunInOrderAndSurviveAFailure) {
    StartPlatform();
    // The nil arguments reach the callback as empty text, as otherwise the concatenation in note
    // would raise. An entry without a callback is passed over. Nothing may run before the first
    // step, hence the assertion at the end.
    RunLua(R"(
        local function note(call) hear(call.CallMethod)(call.CallArgs .. call.Result) end
        PlatformManager.Invoke_v2("a", nil, function(call)
            note(call)
            PlatformManager.Invoke_v2("late", "", note)
        end)
        PlatformManager.Invoke_v2("unheard", "", nil)
        PlatformManager.Invoke_v2("b", "[1]", note)
        assert(#heard == 0))");
    // The entry "late" is added while the queue is being run and waits for the next step, so one
    // that keeps adding itself cannot hold up a frame.
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a:{}", "b:[1]{}"));

    RunLua(R"(
        heard = {}
        PlatformManager.Invoke_v2("", "", function() error("failed") end)
        PlatformManager.Invoke_v2("", "", function() hear "after" "" end))");
    // The queue now holds "late", the failing callback and "after". The failure ends this step's
    // run, and "after" stays queued for the next step instead of being lost.
    Step();
    EXPECT_TRUE(engineLog.TakeError("failed"));
    EXPECT_THAT(Heard(), ElementsAre("late:{}"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("late:{}", "after:"));
}

TEST_F(Platform, MessagesFromJavaReachTheScripts) {
    PlatformManager::SetInitCallback([this] { RunLua("hear 'init' ''"); });
    PlatformCallBack::Init();
    PlatformManager::Start(std::make_unique<AndroidAgent>()); // Which leaves the report to Java.
    // The login callback unsets itself and collects garbage while it is still running, and must
    // nevertheless finish with its own argument.
    RunLua(R"(
        PlatformManager.SetQuitCallback(hear "quit")
        PlatformManager.SetLoginCallback(function(json)
            PlatformManager.SetLoginCallback(nil)
            PlatformManager.SetLoginFailCallback(hear "fail")
            collectgarbage()
            hear "login" (json)
        end)
        Quarlow.DeepLink.Init()
        assert(Quarlow.DeepLink.GetInfo() == nil))");
    // "True" counts as initialised but "true" does not, so three messages give one report and one
    // "again" line. The first failure goes to the login callback because no failure callback is
    // set yet; that callback sets one, which gets the second failure. Messages 3 and 4 find no
    // callback and are dropped quietly.
    for (const auto& [method, text] : {std::pair("InitCallBack", "true"),
                                       {"InitCallBack", "True"},
                                       {"InitCallBack", "True"},
                                       {"LoginFailCallback", "1"},
                                       {"LoginFailCallback", "2"},
                                       {"LoginCallBack", "3"},
                                       {"LogoutCallBack", "4"},
                                       {"QuitCallBack", "5"}}) {
        EXPECT_TRUE(SceneObject::Find("SdkCallBackObj")->SendMessage(method, text));
    }
    EXPECT_THAT(Heard(), ElementsAre("init:", "login:1", "fail:2", "quit:5"));
    EXPECT_THAT(appLog.Lines("OnInitCallBack again"), testing::SizeIs(1));

    // The link arrives as a message to its own object, and GetInfo gives nil until then.
    SceneObject::Find("DeepLinkObject")->SendMessage("SetInfo", "game://shop");
    RunLua("assert(Quarlow.DeepLink.GetInfo() == 'game://shop')");
}

TEST_F(Platform, TheAndroidAgentIsAnsweredFromAnyThreadAndNeverRaises) {
    StartPlatform();
    PlatformManager::Start(std::make_unique<AndroidAgent>());
    std::jthread java;
    // Answers from a second thread through the callback object in argument 1. The thread variable
    // lives in the test body, so the thread is joined when the test ends.
    JavaLayer::Define(kActivityClass, "Pay", [&java](const JavaArguments& arguments) {
        java = std::jthread([proxy = arguments.at(1).AsObject()] { proxy.Call("onResult", "paid"); });
        return Android::JavaValue();
    });
    // "Steal" and the channel queries have no Java method defined here. The calls must log this
    // and give nil or false, since an error raised into the script would fail the test.
    RunLua(R"(
        PlatformManager.Invoke_v2("Pay", "7", function(call) hear(call.CallArgs)(call.Result) end)
        PlatformManager.Invoke_v2("Steal", "", error)
        assert(PlatformManager.GetChannelID() == nil and not PlatformManager.IsNeedOpenGameExitDialog()))");
    // The other thread answers at a time of its own, so the test steps until the result is there
    // instead of a fixed number of frames.
    ASSERT_TRUE(StepUntil([this] { return !Heard().empty(); }));
    EXPECT_THAT(Heard(), ElementsAre("7:paid"));
    EXPECT_TRUE(engineLog.TakeError("Steal"));
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Log), testing::Contains(HasSubstr("GetChannelType")));
}

TEST_F(Platform, AnalyticsStartOnceAndStepsFollowTheSwitch) {
    PlatformManager::Start(std::make_unique<AndroidAgent>());
    for (const char* method : {"Init_TA", "UploadEvent_TA", "Logout_TA"}) {
        JavaLayer::SetAnswer(kActivityClass, method);
    }
    // The second Init and the direct Init_TA must both be dropped. Switching Enable off silences
    // the login step but not a direct upload. That upload's text holds a quote, which must be
    // escaped, and the byte FF, which is not valid UTF-8 and must become the replacement
    // character.
    RunLua(R"(
        local EventAnalytics = Quarlow.EventAnalytics
        EventAnalytics.Init()
        EventAnalytics.Init()
        PlatformManager.Init_TA("dropped")
        PlatformManager.Login("")
        EventAnalytics.Enable = false
        PlatformManager.Login("")
        EventAnalytics.UploadEvent_TA('"\xFF')
        PlatformManager.Logout_TA("ignored"))");
    // The calls reach Java some time after the script returns. The exact comparison below then
    // fails on any call beyond the expected four that has arrived.
    ASSERT_TRUE(StepUntil([] { return JavaLayer::Calls().size() >= 4; }));

    std::vector<std::string> sent;
    for (const Android::JavaCall& call : JavaLayer::Calls()) {
        sent.push_back(call.method + (call.arguments.empty() ? "" : ' ' + *call.arguments[0].AsText()));
    }
    EXPECT_THAT(sent, ElementsAre(R"(Init_TA {"appID":"id","severUrl":"url","mode":"NORMAL","log":"false"})",
                                  R"(UploadEvent_TA {"eventName":"StartToLogin","id":"SDKLogin"})",
                                  "UploadEvent_TA {\"eventName\":\"StartToLogin\",\"id\":\"\\\"\uFFFD\"}",
                                  "Logout_TA"));
}

} // namespace
} // namespace Quarlow
