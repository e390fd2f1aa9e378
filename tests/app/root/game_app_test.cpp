/*
 * Takes the game from its start scene to running Lua and checks what exists at each stage. Waking
 * opens the update screen, then the network starts, the content is loaded and Lua begins, all
 * spread over frames that the tests step through. The channel named in the package decides how far
 * this gets. Further tests quit in the middle, leave out the manifest, repeat the platform's
 * answer or raise inside a frame, and check that the rest holds.
 */
#include "app/root/game_app.h"

#include "app/channel/event_analytics.h"
#include "app/channel/platform_manager.h"
#include "app/lua/lua_manager.h"
#include "app/root/start_stage.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/screen.h"
#include "net/net_manager.h"
#include "support/client/client_test.h"
#include "support/sample/sample_app.h"
#include "ui/manager/ui_manager.h"

#include <gmock/gmock.h>

namespace Quarlow {
namespace {

using Engine::Application;
using Lua::LuaManager;
using testing::ElementsAre;

// Notes just the names of the hooks, in the order in which they are called. That is enough to show
// that a frame or an event reached Lua.
constexpr std::string_view kRecordingScript = R"(
    heard = {}
    for _, hook in ipairs {"FixedUpdate", "Update", "LateUpdate", "OnApplicationFocus", "OnApplicationPause"} do
        Quarlow.Lua.LuaManager["SetLua" .. hook .. "Delegate"](function() heard[#heard + 1] = hook end)
    end)";

class GameAppTest : public Testing::ClientTest {
protected:
    // The files are written after the sample is copied, so the copy cannot overwrite them.
    GameAppTest() {
        Testing::CopySampleApp(package);
        package.Write("app.json", "{}");
        WriteContent("luacode/luamaininit.lua", kRecordingScript);
    }

    // The channel must be in place before the scene loads, since the scene's start reads it at
    // once: a refused name is logged by the time this returns.
    void Wake(std::string_view channel = "none") {
        package.Write("resources/thornwake_platform.txt", channel);
        Engine::Resources::Open(package.Path("resources"));
        scene = LoadScene(package.Read("start.scene.json"));
    }

    // Packs the content before waking and returns once Lua has its environment, so the main
    // module's hooks may already have recorded some frames.
    void StartGame() {
        PackBundles({});
        Wake();
        ASSERT_TRUE(StepUntil(LuaManager::LuaEnv));
    }

    Engine::Scene scene;
};

TEST_F(GameAppTest, WakingOpensTheUpdateScreenAndNothingThatNeedsContent) {
    Wake();

    EXPECT_FALSE(Application::Analytics().enabled || Application::Analytics().performanceReporting);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kNeverSleep);
    EXPECT_EQ(Application::TargetFrameRate(), 300);
    EXPECT_FALSE(Engine::EngineLog::IsStackTraceEnabled(Engine::LogType::Warning));
    EXPECT_TRUE(EventAnalytics::IsInit());
    EXPECT_TRUE(appLog.Has("Device Info: \nDevice Name : "));
    EXPECT_FALSE(NetManager::Running() || LuaManager::LuaEnv());

    // With the start scene gone, whatever is still found below does not belong to it and will
    // outlive scene changes.
    Engine::Scenes::Remove(scene);
    for (const char* path : {"/Game", "/UIRoot/UIRootPanel/DownLoadConfirm", "/EventSystem", "/UIBackCamera",
                             "/Audio/UpdateAudio", "/AssetsPool"}) {
        EXPECT_TRUE(SceneObject::Find(path)) << path;
    }
}

TEST_F(GameAppTest, ThePublishersChannelStartsWithoutAnalytics) {
    Wake("sunv_play");

    EXPECT_TRUE(SceneObject::Find("DownLoadConfirm"));
    EXPECT_FALSE(EventAnalytics::IsInit());
    EXPECT_TRUE(engineLog.TakeError("SDKConfigSettings")) << "the SDK is started, and misses its settings";
    engineLog.TakeErrors();
    appLog.TakeErrors();
}

TEST_F(GameAppTest, ARefusedChannelLeavesOnlyThePlatformQueueAndThePauseFlag) {
    Wake("elsewhere");
    EXPECT_TRUE(engineLog.TakeError("null agent in PlatformManager.Init"));
    EXPECT_THAT(StartFailure(),
                testing::Optional(testing::ContainsRegex(
                    "^the start's first stage raised: .*null agent in PlatformManager.Init: "
                    "\".*/resources/thornwake_platform.txt\" names the channel \"elsewhere\"$")));

    bool ran = false;
    PlatformManager::RunOnScriptThread({[&ran](const SDKCallBack&) { ran = true; }});
    // The start never got as far as running the main module, so the recorder is installed by hand.
    // Its empty list then shows that neither frames nor the pause are passed on to Lua.
    RunLua(kRecordingScript);
    Engine::FrameLoop::AnnouncePause(true);
    Step(2);

    EXPECT_TRUE(ran && GameApp::applicationPause);
    // LuaManager logs a pause in a line of its own that also contains this word. The single line
    // shows that it was not called.
    EXPECT_THAT(appLog.Lines("applicationPause"), ElementsAre("[Info] applicationPause: True"));
    EXPECT_EQ(RunLua<int>("return #heard"), 0);
    EXPECT_FALSE(SceneObject::Find("DownLoadConfirm"));
}

TEST_F(GameAppTest, LuaHearsTheFramesAndClosesTheUpdateScreen) {
    StartGame();
    // Drops what was recorded during the start, leaving exactly one frame and two events to
    // compare.
    RunLua("heard = {}");
    Step();
    Engine::FrameLoop::AnnounceFocus(false);
    Engine::FrameLoop::AnnouncePause(true);
    EXPECT_EQ(RunLua<std::string>("return table.concat(heard, ' ')"),
              "FixedUpdate Update LateUpdate OnApplicationFocus OnApplicationPause");
    EXPECT_TRUE(NetManager::Running());

    const auto musicPlays = [this] {
        return RunLua<bool>("return Quarlow.AudioManager.IsAudioPlaying('BGM_scene_login', 'update:scene')");
    };
    EXPECT_TRUE(musicPlays());
    EXPECT_FALSE(SceneObject::Find("GameAudio"));

    // Closing twice must be harmless. The first call already ends the update screen and its music,
    // and GameAudio takes the place of UpdateAudio.
    RunLua("for _ = 1, 2 do Quarlow.Lua.LuaManager.CloseUpdateDialog() end");
    Step();
    EXPECT_FALSE(musicPlays() || SceneObject::Find("DownLoadConfirm") || SceneObject::Find("UpdateAudio"));
    EXPECT_TRUE(SceneObject::Find("GameAudio"));
}

TEST_F(GameAppTest, LuaStartsEvenWithoutAManifest) {
    // No bundles are packed here, so the loader finds no manifest. It logs errors but still
    // finishes, and Lua starts from the content all the same.
    Wake();
    ASSERT_TRUE(StepUntil(LuaManager::LuaEnv));

    EXPECT_TRUE(appLog.Has("Game: ResourceLoader Finish"));
    EXPECT_TRUE(RunLua<bool>("return heard ~= nil"));
    EXPECT_FALSE(appLog.TakeErrors().empty());
    engineLog.TakeErrors();
}

TEST_F(GameAppTest, NoStageStartsOnceTheApplicationIsToQuit) {
    PackBundles({});
    Wake();
    // The network runs before Lua does, which gives a moment in the middle of the start at which
    // to quit.
    ASSERT_TRUE(StepUntil(NetManager::Running));
    ASSERT_FALSE(LuaManager::LuaEnv());

    Application::Quit(3);
    ASSERT_TRUE(StepUntil([this] { return appLog.Has("Game: ResourceLoader Finish"); }));
    Step();
    // Loading still runs to its end, but the stage after it is left out. Quitting does not count
    // as a failed start.
    EXPECT_FALSE(LuaManager::LuaEnv() || StartFailure());
}

TEST_F(GameAppTest, TheStartRunsOnceWhateverThePlatformAnswersLater) {
    StartGame();
    // A second start would create objects again, so an unchanged count rules one out.
    const std::size_t objects = Engine::ObjectTable::LiveCount();
    for (int answer = 0; answer < 2; ++answer) {
        SceneObject::Find("SdkCallBackObj")->SendMessage("InitCallBack", "True");
        Step();
    }

    EXPECT_EQ(Engine::ObjectTable::LiveCount(), objects);
    // The start's own answer logs one line, and the two later ones log a line and a warning each:
    // 1 + 2 * 2 = 5.
    EXPECT_THAT(
        appLog.Lines("OnInitCallBack"),
        ElementsAre("[Info] PlatformManager: OnInitCallBack", "[Info] PlatformManager: OnInitCallBack",
                    "[Warn] PlatformManager: OnInitCallBack again: the platform has started already",
                    "[Info] PlatformManager: OnInitCallBack",
                    "[Warn] PlatformManager: OnInitCallBack again: the platform has started already"));
    EXPECT_THAT(appLog.Lines("Game: "),
                ElementsAre("[Info] Game: PlayUpdateBGM", "[Info] Game: ResourceLoader Finish"));
}

TEST_F(GameAppTest, AnErrorInAFrameSkipsOnlyThatFramesLaterSteps) {
    StartGame();
    // The delegate removes itself before raising, so the second frame runs without an error.
    RunLua(R"(Quarlow.Lua.LuaManager.SetLuaUpdateDelegate(function()
        Quarlow.Lua.LuaManager.SetLuaUpdateDelegate(nil)
        error("stumbled")
    end))");
    Engine::Screen::SetDisplay(1920, 1440, 1920);

    Step();
    EXPECT_TRUE(engineLog.TakeError("stumbled"));
    // The canvas height is refreshed later in the frame than Lua's update, so the error leaves the
    // old 1080 in place. The next frame gets that far and picks up 1440.
    EXPECT_EQ(UI::UIManager::GetCanvasScalerY(), 1080);
    Step();
    EXPECT_EQ(UI::UIManager::GetCanvasScalerY(), 1440);
}

} // namespace
} // namespace Quarlow
