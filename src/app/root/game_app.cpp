/*
 * Carries the game from launch to running scripts and then passes the engine's events on to them.
 * `OnWake` starts the first stage, in which the platform manager's callback runs `Init` and the
 * update dialog opens. The dialog's finish event runs `StartGame`, the second stage, which brings
 * up the network, the loader and Lua. `init_` and `initManager_` mark the ends of the two stages,
 * and the frame and event methods test them before they pass anything on. `OnDestroy` takes it all
 * down in guarded steps.
 */
#include "app/root/game_app.h"

#include "app/channel/event_analytics.h"
#include "app/channel/event_point_manager.h"
#include "app/channel/platform_manager.h"
#include "app/channel/tester/package_type_manager.h"
#include "app/extras/device_info.h"
#include "app/lua/lua_manager.h"
#include "app/root/script_start.h"
#include "app/root/start_stage.h"
#include "assets/audio/audio_manager.h"
#include "assets/loader/resource_loader.h"
#include "content/dialog/update_dialog.h"
#include "content/fs/mirv_fs.h"
#include "content/update/download/download_service.h"
#include "content/update/in_game/update_manager_game.h"
#include "content/update/update_manager.h"
#include "core/helpers/scene_object_helper.h"
#include "core/log/crash_report_logger.h"
#include "core/log/crash_report_manager.h"
#include "core/log/log.h"
#include "core/log/text_logger_use_byte_buffer.h"
#include "engine/graphics/sprite.h"
#include "engine/media/sound_runtime.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/screen.h"
#include "net/net_manager.h"
#include "ui/input/input_provider.h"
#include "ui/manager/text_tool.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow {
namespace {

using Engine::EngineLog;
using Engine::Guarded;
using FileSystem::MirvFS;
using FileSystem::Update::UpdateManagerGame;
using Lua::LuaManager;
using UI::UIManager;
using UI::MirvEventSystem::InputProvider;

constexpr std::string_view kLogTag = "Game";
// Sheet and cue are shared by `PlayUpdateBGM` and `StopUpdateBGM`, since the stop has to name the
// same music as the start.
constexpr const char* kUpdateMusicSheet = "update:scene";
constexpr const char* kUpdateMusicCue = "BGM_scene_login";

void DisableAnalytics() {
    // The settings are replaced as a whole: a field not named here would take its default instead
    // of keeping its value.
    Engine::Application::Analytics() = {.enabled = false,
                                        .deviceStatistics = false,
                                        .initializeOnStartup = false,
                                        .limitUserTracking = false,
                                        .performanceReporting = false};
}

void LogDeviceInfo() {
    // The device's details serve only the log, so a failure to collect them is logged and the
    // start goes on.
    try {
        Log::LogInfo("Device Info", "\n" + Tools::DeviceInfo::GetAllDeviceInfo(true));
    } catch (const std::exception& error) {
        Log::LogInfo("Device Info Error", error);
    }
}

// The scripts go first, as their destroy function may still use the network and the loader. Each
// step is guarded, so that the later ones run even if an earlier one raises.
void UnInitManager() {
    Guarded(LuaManager::OnDestroy);
    Guarded(NetManager::OnDestroy);
    Guarded(Assets::ResourceLoader::OnDestroy);
}

} // namespace

Description<GameApp> GameApp::Describe() {
    return Engine::Declare<GameApp, Component>("Quarlow.GameApp")
        .Field("_UiRoot", &GameApp::uiRoot_)
        .Field("_EventSystem", &GameApp::eventSystem_)
        .Field("_BGM", &GameApp::bgm_)
        .Field("_UIBackCamera", &GameApp::uiBackCamera_)
        .Field("_AudioRoot", &GameApp::audioRoot_)
        .Field("_GameAudio", &GameApp::gameAudio_)
        .Field("_UpdateAudio", &GameApp::updateAudio_)
        .Field("_UiRootPanel", &GameApp::uiRootPanel_)
        .Field("_ScenePanel", &GameApp::scenePanel_)
        .Field("_UIModalBackPanel", &GameApp::uiModalBackPanel_)
        .Field("_AssetsPool", &GameApp::assetsPool_)
        .Field("leftMargin", &GameApp::leftMargin_)
        .Field("rightMargin", &GameApp::rightMargin_);
}

/// The platform's agent reports at once, so that the start's first stage runs to its end in here.
void GameApp::OnWake() {
    RunStartStage("the start's first stage", [this] {
        DisableAnalytics();
        Engine::Screen::SetSleepTimeout(Engine::Screen::kNeverSleep);
        InitDontDestroyObject();
        // Has to be set before `PlatformManager::Init`, which reports at once: a callback set
        // afterwards would miss the report, and `Init` would not run.
        PlatformManager::SetInitCallback([self = Ref(this)] { self->Init(); });
        PlatformManager::Init();
    });
}

void GameApp::InitDontDestroyObject() {
    for (const Ref<SceneObject> object :
         {OwnerRef(), uiRoot_, eventSystem_, uiBackCamera_, audioRoot_, assetsPool_}) {
        object->KeepAcrossScenes();
    }
}

void GameApp::Init() {
    InitBeforeUpdate();
    PackageTypeManager::Init();
    if (EventAnalytics::enable) {
        EventAnalytics::Init();
        EventAnalytics::UploadEvent_TA("GameAppAwake");
    }
    OpenUpdateDialog();
    // Set last, so that if a step above raises, frames do no more than update the platform manager
    // and no event reaches Lua.
    init_ = true;
}

void GameApp::InitBeforeUpdate() {
    EventPointManager::Init();
    EventPointManager::TriggerEvent(EventPointManager::kLaunch, EventPointPlatform::UMeng);
    CrashReportManager::Init();
    // The log is set up before its loggers are opened, and the text logger opens early so that the
    // steps below can already write to it.
    Log::Init();
    Log::OpenLogger<Logger::TextLoggerUseByteBuffer>();

    InputProvider::Init();
    AudioManager::Init(bgm_);
    UIManager::Init(uiRoot_, uiRootPanel_, scenePanel_, uiModalBackPanel_, leftMargin_, rightMargin_);
    UI::TextTool::Init(RoutineStarterOf(*this));

    // Plain messages and warnings go without a stack trace; the other log types keep their
    // setting.
    EngineLog::SetStackTraceEnabled(Engine::LogType::Log, false);
    EngineLog::SetStackTraceEnabled(Engine::LogType::Warning, false);
    Log::OpenLogger<Logger::CrashReportLogger>();
    // The delegate is in place before the file system starts, so that messages from that start are
    // not missed.
    MirvFS::InitLogDelegate();
    MirvFS::Init();
    LogDeviceInfo();
}

void GameApp::OpenUpdateDialog() {
    PlayUpdateBGM();
    const AssetRef<SceneObject> confirmTemplate = Engine::Resources::Require<SceneObject>("DownLoadConfirm");
    // The instance is kept in `updateUI_`, because it outlives the update: it is destroyed only
    // when `CloseUpdateDialog` is called.
    updateUI_ = Engine::Instantiate(*confirmTemplate, uiRootPanel_);
    updateUI_->GetComponent<G7::Update::UpdateDialog>()->BindFinishEvent(
        [self = Ref(this)] { self->StartGame(); });
}

void GameApp::StartGame() {
    RunStartStage("the start's second stage", [this] {
        // Bound before Lua starts, as a script may ask for the dialog to be closed while the start
        // module is still running. Until a script asks, the dialog and its music stay.
        LuaManager::BindCloseUpdateDialogEvent([self = Ref(this)] { self->CloseUpdateDialog(); });
        InitManager();
    });
}

void GameApp::InitManager() {
    NetManager::Init();
    // The network is up by now, so scripts can use it from their first line.
    StartLoaderThenLua(*this);
    initManager_ = true;
}

void GameApp::CloseUpdateDialog() {
    StopUpdateBGM();
    // The member is emptied before the object is destroyed, so that nothing finds the old dialog
    // through it.
    Common::SceneObjectHelper::DestroyObject(std::exchange(updateUI_, {}));
    // The update's audio object has been switched off above, so the game's takes over only after
    // it.
    gameAudio_->SetActive(true);
}

void GameApp::PlayUpdateBGM() {
    updateAudio_->SetActive(true);
    AudioManager::PlayBGM(kUpdateMusicSheet, kUpdateMusicCue, 1);
    Log::LogInfo(kLogTag, "PlayUpdateBGM");
}

void GameApp::StopUpdateBGM() {
    updateAudio_->GetComponent<Engine::SoundRuntime>()->Shutdown();
    AudioManager::StopBGM(kUpdateMusicSheet, kUpdateMusicCue);
    updateAudio_->SetActive(false);
    Log::LogInfo(kLogTag, "StopUpdateBGM");
}

void GameApp::OnFixedStep() {
    // `init_` is set before Lua starts, as the update dialog comes in between. Until a script sets
    // its function, the call does nothing.
    if (init_) {
        LuaManager::OnFixedUpdate();
    }
}

/// A step that raises skips the later ones, for this frame.
void GameApp::OnFrame() {
    // Runs ahead of the test, so that the platform manager is served from the first frame on, even
    // when `Init` has not finished.
    PlatformManager::OnUpdate();
    if (!init_) {
        return;
    }
    if (initManager_) {
        UpdateManagerGame::Update_CheckLocalRes();
    }
    // Input is read before the scripts' update, so that they see this frame's state. It also runs
    // while the update dialog is open, before the managers are up.
    InputProvider::Update();
    if (initManager_) {
        UpdateManagerGame::Update();
        LuaManager::OnUpdate();
    }
    // Audio and UI follow the scripts, so that what these changed takes effect in the same frame.
    AudioManager::Update();
    UIManager::UpdateUIPixelState();
}

void GameApp::OnLateFrame() {
    if (init_) {
        LuaManager::OnLateUpdate();
    }
}

void GameApp::OnApplicationFocus(bool focused) {
    // A change of focus before `Init` has finished is dropped; it is not passed on later.
    if (init_) {
        LuaManager::OnApplicationFocus(focused);
    }
}

void GameApp::OnApplicationPause(bool paused) {
    // Recorded before the test, so that the value is right even when the scripts are not told.
    applicationPause = paused;
    Log::LogInfo("applicationPause", paused);
    if (init_) {
        LuaManager::OnApplicationPause(paused);
    }
}

/// Here a step that raises is logged and the others still run, so that every thread ends and no line is lost.
void GameApp::OnDestroy() {
    // The network, the loader and Lua start only in the second stage, so they are taken down only
    // if it finished. The steps below belong to both stages and run in either case.
    if (initManager_) {
        UnInitManager();
    }
    Guarded(MirvFS::Release);
    Guarded(MirvFS::DestroyLogDelegate);
    Guarded(FileSystem::Download::DownloadService::Release);
    Guarded(FileSystem::Update::UpdateManager::Release);
    // The log closes last, so that errors from the guarded steps above are still written.
    Log::CloseAll();
}

} // namespace Quarlow
