/*
 * Drives the publisher's SDK with a simulated Java side: calls from Lua are compared with the Java
 * calls they cause, and JSON answers are fed in and followed to the script callback. Answers may
 * come from another thread; they wait in a queue and are handed out as frames step, so the tests
 * step between sending and checking. The configuration and some answers hold the word SECRET,
 * which lets the tests search the logs for leaked values.
 */
#include "android/account_sdk/account_sdk.h"
#include "android/java/activity.h"
#include "android/java/java_layer.h"
#include "app/channel/event_analytics.h"
#include "app/channel/platform_manager.h"
#include "app/channel/sdk/sunvale_sdk.h"
#include "base/files.h"
#include "base/text.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/log/text_logger_use_byte_buffer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow {
namespace {

using Android::JavaArguments;
using Android::JavaLayer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// VERSION is a number here but reaches the customer service call as the text "2.5". The failing
// configurations further down are made from this text by replacing one piece each.
constexpr std::string_view kConfig = R"({"VERSION": 2.5, "Environment": 1, "TestURL": "t", "ReleaseURL": "r",
    "SDK_URL": "https://sdk", "FBAppID": "", "TWKey": "SECRET", "AiHelp_ApiKey": "SECRET", "AiHelp_Domain": "",
    "AiHelp_AndroidAppID": "", "AiHelp_IOSAppID": ""})";

class Publisher : public Testing::ClientTest {
protected:
    // The settings are written before the platform starts, as starting reads them. The display's
    // width of 32 is what later identifies the screenshot.
    void Start() {
        Engine::Screen::SetDisplay(32, 16, 32);
        package.Write("resources/SDKConfigSettings.json", kConfig);
        StartPlatform("sunv_play_beta");
        RunLua(R"(
            PlatformManager, heard = Quarlow.PlatformManager, {}
            PlatformManager.SetSdkCallback(function(kind, json) heard[#heard + 1] = kind .. " " .. json end))");
    }

    static void AnswerFromAnotherThread(const std::vector<std::string>& answers) {
        // The thread is joined before the function returns, so the answers are all handed over
        // before the test steps, and the captured reference stays valid.
        std::jthread([&answers] {
            for (const std::string& answer : answers) {
                EXPECT_TRUE(Android::AccountSdk::SendAnswer(answer));
            }
        }).join();
    }

    /// What the scripts have heard since the last call.
    std::vector<std::string> Heard() {
        return RunLua<std::vector<std::string>>("local all = heard heard = {} return all");
    }

    /// The SDK's last call took the activity and then these.
    static void ExpectLastCall(std::string_view method, JavaArguments arguments = {}) {
        // The activity goes in front here, so callers list just the arguments that follow it.
        arguments.insert(arguments.begin(), Android::CurrentActivity());
        EXPECT_EQ(JavaLayer::Calls().back().method, method);
        EXPECT_EQ(JavaLayer::Calls().back().arguments, arguments) << method;
    }
};

TEST_F(Publisher, AnswersReachLuaOneAFrameAndTheSecretsReachNoLog) {
    Log::Init();
    Log::OpenLogger<Logger::TextLoggerUseByteBuffer>();
    // When this callback runs, analytics must be off and Java must not have been called yet.
    PlatformManager::SetInitCallback(
        [] { EXPECT_TRUE(!EventAnalytics::enable && JavaLayer::Calls().empty()); });
    Start();
    // The ID is the middle part of "sunv_play_beta".
    EXPECT_EQ(PlatformManager::GetChannelID(), "play");
    EXPECT_FALSE(SceneObject::Find("SdkCallBackObj"));
    EXPECT_THAT(Heard(), ElementsAre("1 null"));
    AnswerFromAnotherThread({R"({"METHOD": "OnInitNotify", "SHOW_LOG": true})"});
    Step();
    EXPECT_THAT(Heard(), ElementsAre(R"(1 {"SHOW_LOG":true})"));

    // The second answer is cut off in the middle of a secret, so an error that quoted it would
    // leak. The first has a token nested in a field that the login record does not have; scripts
    // do not get that field, but it must be hidden in the logs as well.
    AnswerFromAnotherThread({
        R"({"METHOD": "OnLoginNotify", "R_CODE": 77, "LOGIN_UID": "u1", "LOGIN_TOKEN": "SECRET",
            "LOGIN_PLATFORM": 5, "MIGRATION_CODE": "SECRET2", "EXTRA": [{"LOGIN_TOKEN": "SECRET"}]})",
        R"({"METHOD": "OnLoginNotify", "LOGIN_TOKEN": "SECRET)",
        R"({"METHOD": "OnLogoutNotify", "R_CODE": 1})",
        R"({"METHOD": "OnClearSdkCacheNotify"})",
    });
    // The broken answer is reported on arrival, before any step, and takes no frame: three steps
    // deliver the other three.
    EXPECT_TRUE(engineLog.TakeError("[OqenSDK]: exception "));
    // Scripts get the real token, and fields that the answer lacks come as null.
    const std::string login =
        R"({"R_CODE":77,"R_MSG":null,"LOGIN_UID":"u1","LOGIN_TOKEN":"SECRET","LOGIN_NAME":null,"LOGIN_PLATFORM":5,)"
        R"("FACEBOOK_NAME":null,"TWITTER_NAME":null,"SUNVALE_NAME":null,"GOOGLE_EMAIL":null,"APPLE_ID":null,)"
        R"("MIGRATION_CODE":"SECRET2"})";
    for (const std::string& expected : {"2 " + login, std::string("3 {}"), std::string("3 {}")}) {
        Step();
        EXPECT_THAT(Heard(), ElementsAre(expected));
    }
    EXPECT_EQ(PlatformManager::GetData("login", ""), login);
    // The first call comes from the start, the second from the cleared cache.
    EXPECT_EQ(JavaLayer::Calls().size(), 2U) << "a cleared cache starts the SDK again";
    ExpectLastCall("init", {"https://sdk", "googleplay"});

    Log::CloseAll();
    for (const char* name : {"/engine.txt", "/applog.txt"}) {
        // Finding "u1" proves that the login was logged at all; without it, an empty file would
        // pass the search for the secret.
        EXPECT_THAT(ReadFile(Config::ExternalPath() + name),
                    testing::AllOf(HasSubstr("u1"), Not(HasSubstr("SECRET"))));
    }
}

TEST_F(Publisher, BadAnswersAreLoggedAndDoNotStopTheQueue) {
    Start();
    // Drops the "1 null" that the start itself causes.
    Heard();
    AnswerFromAnotherThread({"", R"({"METHOD": ""})", "[]", "{}", R"({"METHOD": 1})"});
    // Three of the five are already reported without a step.
    EXPECT_EQ(engineLog.TakeErrors().size(), 3U);

    // CallBack is a method of the bridge object, used below, but must not be accepted as the name
    // of an answer. 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
    AnswerFromAnotherThread({R"({"METHOD": "CallBack"})", R"({"METHOD": "OnInitNotify", "SHOW_LOG": "yes"})",
                             R"({"METHOD": "OnLoginNotify", "R_CODE": 4294967296})",
                             R"({"METHOD": "OnLinkNotify"})"});
    SceneObject::Find("oqensdk_bridge")->SendMessage("CallBack", R"({"METHOD": "OnDeleteAccountNotify"})");
    // Five steps, because the queue gives out one answer a frame and five were sent.
    Step(5);
    EXPECT_THAT(Heard(), ElementsAre("2 null", "3 {}"));
    EXPECT_THAT(engineLog.TakeErrors(), ElementsAre(HasSubstr("no handler"), HasSubstr("typeof = InitRet"),
                                                    HasSubstr("no record"), HasSubstr("typeof = LoginRet")));
}

TEST_F(Publisher, CallsReachTheSdk) {
    Start();
    // Without a login the customer service call blanks the player's fields, even a userId that was
    // given. In a report, data is itself JSON inside a string: its members keep their order, z
    // before a, and an empty object becomes empty text. Rows without arguments expect the activity
    // alone.
    const struct {
        const char* script;
        const char* method;
        JavaArguments arguments;
    } cases[] = {
        {"Login()", "login"},
        {"AccountCenter()", "showAccountCenter"},
        {"OpenUserCenter()", "showUserCenter"},
        {"ShowAgreement(2)", "showAgreement", {2}},
        {R"(ShowCustomerService '{"status": "nologin", "userId": "u"}')",
         "showAiHelpFAQs",
         {"2.5", "", "", "", "", 0, "[]"}},
        {R"(ShowCustomerService [[{"status": "logined", "serverId": "s", "userId": "u", "roleName": "n",
            "createTime": "c", "purchase": 9, "tags": ["a", "b"]}]])",
         "showAiHelpFAQs",
         {"2.5", "s", "u", "n", "c", 9, R"(["a","b"])"}},
        {R"(Report [[{"evt": "win", "data": "{\"z\": \"1\", \"a\": \"2\"}"}]])",
         "userEventUpload",
         {"win", R"({"z":"1","a":"2"})"}},
        {R"(Report '{"evt": "lose", "data": "{}"}')", "userEventUpload", {"lose", ""}},
    };
    for (const auto& [script, method, arguments] : cases) {
        RunLua(std::string("PlatformManager.") + script);
        ExpectLastCall(method, arguments);
    }
    // An unknown status is passed over without raising, whereas text that is not JSON and an event
    // member that is not a string raise. The count below shows that none of the three reached
    // Java: one call from the start, then one for each case.
    RunLua(R"(
        PlatformManager.ShowCustomerService '{"status": "banned"}'
        assert(not pcall(PlatformManager.ShowCustomerService, "help"))
        assert(not pcall(PlatformManager.Report, [[{"evt": "e", "data": "{\"n\": 1}"}]])))");
    EXPECT_EQ(JavaLayer::Calls().size(), 1 + std::size(cases));

    // A folder in the place of either gives way to the image, and goes into the trash whole.
    data.Write("OqenShare.png/inner", "kept");
    // The shared picture is written during the call, but the screenshot not before the next step.
    // That is why its obstructing folder can be put in place afterwards.
    SunvaleSDK::SystemShare("look", Engine::MakeAsset<Engine::Texture2D>(3, 2));
    ExpectLastCall("systemShare", {"look", data.Path("OqenShare.png")});
    EXPECT_FALSE(data.Exists("Screenshot"));
    data.Write("Screenshot/inner", "kept");
    Step();
    const auto picture = Engine::MakeAsset<Engine::Texture2D>();
    // The widths tell the images apart: 3 is the texture that was shared, 32 the screen.
    EXPECT_TRUE(picture->LoadImage(data.Read("OqenShare.png")) && picture->Width() == 3);
    EXPECT_TRUE(picture->LoadImage(data.Read("Screenshot")) && picture->Width() == 32);
    for (const char* name : {"OqenShare.png", "Screenshot"}) {
        EXPECT_TRUE(appLog.Has(Format("Making \"{0}\" anew: it is a folder", data.Path(name)))) << name;
    }
    // One entry for each folder that had to give way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path("gamedata/main/trash")), {}), 2);
}

TEST_F(Publisher, TheGenericCallsOnlyWarn) {
    Start();
    const std::size_t calls = JavaLayer::Calls().size();
    // The callback raises if it is called, and the step gives a queued one the chance to run.
    RunLua(R"(
        PlatformManager.Invoke("Pay", "7")
        PlatformManager.Invoke_v2("Pay", "7", function() error("called back") end))");
    Step();
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Warning), ElementsAre("TODO: Invoke", "TODO: Invoke_v2"));
    EXPECT_EQ(JavaLayer::Calls().size(), calls);
}

TEST_F(Publisher, AnUnusableConfigurationLeavesTheSdkAlone) {
    // The empty part after the underscore is enough to choose this SDK, so the start gets as far
    // as the settings file, which does not exist yet.
    StartPlatform("sunv_");
    EXPECT_TRUE(engineLog.TakeError("is not exits"));
    // Each text breaks one thing: nothing at all, JSON cut off inside a secret, a missing key, a
    // number that is not whole, and an empty address. Each must give exactly one error, which
    // names the problem without quoting the secret.
    for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
             {"", "IsNullOrEmpty"},
             {R"({"TWKey": "SECRET)", "SDKConfigSettings.json exception : "},
             {Replace(kConfig, "TestURL", "Other"), "\"TestURL\" is missing"},
             {Replace(kConfig, ": 1,", ": 1.5,"), "\"Environment\" must be"},
             {Replace(kConfig, "\"r\"", "\"\""), "have not URL ConfInfo"}}) {
        package.Write("resources/SDKConfigSettings.json", text);
        // Opens the folder again after each rewrite, before Init looks for the settings.
        Engine::Resources::Open(package.Path("resources"));
        EXPECT_FALSE(SunvaleSDK::Init());
        EXPECT_THAT(engineLog.TakeErrors(),
                    ElementsAre(testing::AllOf(HasSubstr(error), Not(HasSubstr("SECRET")))));
    }
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Log), testing::Each(Not(HasSubstr("SECRET"))));
    // After six failed attempts Java has not been called and the bridge object has not been
    // created.
    EXPECT_TRUE(JavaLayer::Calls().empty());
    EXPECT_FALSE(SceneObject::Find("oqensdk_bridge"));
}

} // namespace
} // namespace Quarlow
