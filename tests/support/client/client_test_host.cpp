/*
 * Connects the client's static managers to the engine's frame loop. Small driver components
 * forward engine callbacks to the managers, and each start method prepares what its manager needs
 * and then puts the driver on a surviving object. Nothing here steps a manager until its driver
 * has been added.
 */
#include "support/client/client_test.h"

#include "app/channel/platform_manager.h"
#include "app/lua/lua_manager.h"
#include "assets/audio/audio_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "content/fs/mirv_fs.h"
#include "content/update/in_game/update_manager_game.h"
#include "engine/media/sound_source.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Testing {
namespace {

using Quarlow::Lua::LuaManager;

/// The root component's part in the life of the Lua host.
class LuaHostDriver : public Engine::Component {
public:
    static Engine::Description<LuaHostDriver> Describe() {
        return Engine::Declare<LuaHostDriver, Component>("Testing.LuaHostDriver");
    }

    // Each callback goes to the matching LuaManager hook, so the scripts see fixed steps, frames
    // and late frames in the engine's own order.
    void OnFixedStep() override { LuaManager::OnFixedUpdate(); }
    void OnFrame() override { LuaManager::OnUpdate(); }
    void OnLateFrame() override { LuaManager::OnLateUpdate(); }
    void OnApplicationFocus(bool focused) override { LuaManager::OnApplicationFocus(focused); }
    void OnApplicationPause(bool paused) override { LuaManager::OnApplicationPause(paused); }
    void OnDestroy() override { LuaManager::OnDestroy(); }
};

/// The same for the platform manager.
class PlatformDriver : public Engine::Component {
public:
    static Engine::Description<PlatformDriver> Describe() {
        return Engine::Declare<PlatformDriver, Component>("Testing.PlatformDriver");
    }

    void OnFrame() override { Quarlow::PlatformManager::OnUpdate(); }
};

/// The same for the audio manager, whose shared object carries it.
class AudioDriver : public Engine::Component {
public:
    static Engine::Description<AudioDriver> Describe() {
        return Engine::Declare<AudioDriver, Component>("Testing.AudioDriver");
    }

    // The manager is initialised here and not in StartAudio because it needs the object that
    // carries this component.
    void OnWake() override { Quarlow::AudioManager::Init(OwnerRef()); }
    void OnFrame() override { Quarlow::AudioManager::Update(); }
};

/// The same for the updates during play.
class UpdateDriver : public Engine::Component {
public:
    static Engine::Description<UpdateDriver> Describe() {
        return Engine::Declare<UpdateDriver, Component>("Testing.UpdateDriver");
    }

    void OnFrame() override {
        // The check of local resources comes before the update step in every frame.
        Quarlow::FileSystem::Update::UpdateManagerGame::Update_CheckLocalRes();
        Quarlow::FileSystem::Update::UpdateManagerGame::Update();
    }
};

// The object survives scene changes, so a test can load scenes without its manager standing still.
// A second call with the same driver would add another object and step the manager twice a frame,
// which is why the start methods are meant for one call in a test.
template <class Driver>
void AddDriver(std::string objectName) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(objectName));
    object.KeepAcrossScenes();
    object.AddComponent<Driver>();
}

} // namespace

Scripting::Environment& ClientTest::Lua() {
    return LuaManager::CreateLuaEnv();
}

void ClientTest::StartLuaHooks() {
    AddDriver<LuaHostDriver>("LuaHost");
}

void ClientTest::StartPlatform(std::string_view channel) {
    package.Write("resources/thornwake_platform.txt", channel);
    // The channel text must be written before the folder is opened, and the folder opened before
    // the platform manager starts.
    Engine::Resources::Open(package.Path("resources"));
    Quarlow::PlatformManager::Init();
    // Added after Init, so that no frame updates the manager before it is set up.
    AddDriver<PlatformDriver>("Platform");
}

void ClientTest::StartInGameUpdates() {
    AddDriver<UpdateDriver>("Updates");
}

// Builds two texts from the same list: the cue sheet in JSON and a Lua script that fills the id
// and volume tables. The default sound gives the cue {"name": "press", "length": 100} and sets
// ids[232] to {['main:test'] = 'press'}. Doubled braces in the formats stand for single ones.
void ClientTest::StartAudio(const std::vector<Sound>& sounds) {
    std::vector<std::string> cues;
    std::string script = "local ids, volumes = {}, {}\n";
    for (const Sound& sound : sounds) {
        cues.push_back(Base::Format(R"({{"name": "{0}", "length": {1}}})", sound.cue, sound.milliseconds));
        script += Base::Format("ids[{0}], volumes[{0}] = {{['main:test'] = '{1}'}}, {2}\n", sound.audioId,
                               sound.cue, sound.volume);
    }
    WriteContent("audios/test.acb", R"({"cues": [)" + Base::Join(cues, ", ") + "]}");
    if (!Quarlow::FileSystem::MirvFS::GetVersionMeta("main")) {
        MountContent();
    }
    // The tables are handed over before the driver wakes the manager.
    RunLua(script + "Quarlow.AudioManager.SetLuaAudioTable(ids, volumes)");
    AddDriver<AudioDriver>("BGM");
}

// StartAudio must have run, since it creates the object looked up here. A cue that sounds on two
// sources is listed twice, and sources in other states are left out.
std::vector<std::string> ClientTest::SoundingCues() {
    using enum Engine::SoundStatus;
    std::vector<std::string> cues;
    for (const auto source : Engine::SceneObject::Find("/BGM")->GetComponents<Engine::SoundSource>()) {
        if (source->Status() == Prep || source->Status() == Playing) {
            cues.push_back(source->cueName);
        }
    }
    return cues;
}

} // namespace Testing
