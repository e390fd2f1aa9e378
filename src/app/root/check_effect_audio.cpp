/*
 * Runs a small version of the game's start and frame loop around the audio, the UI, the loader and
 * Lua. `OnWake` does the whole start in one stage, and two flags record how far it came: `init_`
 * opens the frame methods, `initManager_` the scripts' update and most of the teardown. A flag is
 * set at the end of its step, so it stays false when the step raises.
 */
#include "app/root/check_effect_audio.h"

#include "app/channel/platform_manager.h"
#include "app/lua/lua_manager.h"
#include "app/root/script_start.h"
#include "app/root/start_stage.h"
#include "assets/audio/audio_manager.h"
#include "assets/loader/resource_loader.h"
#include "content/fs/mirv_fs.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "ui/manager/ui_manager.h"

namespace QuarlowEditor::Audio {

using namespace Quarlow;
using FileSystem::MirvFS;
using Lua::LuaManager;

Description<CheckEffectAudio> CheckEffectAudio::Describe() {
    return Engine::Declare<CheckEffectAudio, Component>("QuarlowEditor.Audio.CheckEffectAudio")
        .Field("_UiRoot", &CheckEffectAudio::uiRoot_)
        .Field("_BGM", &CheckEffectAudio::bgm_)
        .Field("_AudioRoot", &CheckEffectAudio::audioRoot_)
        .Field("_AudioRuntime", &CheckEffectAudio::audioRuntime_)
        .Field("_UiRootPanel", &CheckEffectAudio::uiRootPanel_)
        .Field("_ScenePanel", &CheckEffectAudio::scenePanel_)
        .Field("_UIModalBackPanel", &CheckEffectAudio::uiModalBackPanel_)
        .Field("_EffectObj", &CheckEffectAudio::effectObj_);
}

void CheckEffectAudio::OnWake() {
    RunStartStage("the start's first stage", [this] {
        Engine::Screen::SetSleepTimeout(Engine::Screen::kNeverSleep);
        for (const ObjectRef object : {OwnerRef(), uiRoot_, audioRoot_, effectObj_}) {
            object->KeepAcrossScenes();
        }
        Init();
        // `Init` has already run directly above and runs again when the platform manager reports,
        // so its steps have to bear being repeated.
        PlatformManager::SetInitCallback([self = Ref(this)] { self->Init(); });
        PlatformManager::Init();
        InitManager();
    });
}

void CheckEffectAudio::Init() {
    AudioManager::Init(bgm_);
    UI::UIManager::Init(uiRoot_, uiRootPanel_, scenePanel_, uiModalBackPanel_);
    MirvFS::InitLogDelegate();
    init_ = true;
}

void CheckEffectAudio::InitManager() {
    // The file system comes before the loader and Lua, whose modules are read through it.
    MirvFS::Init();
    StartLoaderThenLua(*this);
    audioRuntime_->SetActive(true);
    initManager_ = true;
}

void CheckEffectAudio::OnFixedStep() {
    if (init_) {
        LuaManager::OnFixedUpdate();
    }
}

void CheckEffectAudio::OnFrame() {
    if (!init_) {
        return;
    }
    if (initManager_) {
        LuaManager::OnUpdate();
    }
    AudioManager::Update();
    uiModalBackPanel_->SetActive(false);
    // Comes last in the frame, so that music started by a script's update is stopped again within
    // the same frame.
    AudioManager::StopBGM();
}

void CheckEffectAudio::OnLateFrame() {
    if (init_) {
        LuaManager::OnLateUpdate();
    }
}

void CheckEffectAudio::OnDestroy() {
    // The scripts end first, while the loader and the file system they use are still there. Each
    // step is guarded, so that one that raises does not keep the next from running.
    if (initManager_) {
        Engine::Guarded(LuaManager::OnDestroy);
        Engine::Guarded(Assets::ResourceLoader::OnDestroy);
        Engine::Guarded(MirvFS::Release);
    }
    // Stands outside the condition because `Init` sets the delegate, even when `InitManager` never
    // finished.
    MirvFS::DestroyLogDelegate();
}

} // namespace QuarlowEditor::Audio
