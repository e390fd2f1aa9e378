/*
 * Loads a scene whose host component starts the UI, the audio and Lua from paths given in its
 * fields, and checks that effects can be heard while the background music is stopped. Lua comes up
 * over several frames, so the test steps until its environment exists before touching sounds. The
 * main module records the end of a cue and the shutdown in globals, which the test reads back.
 */
#include "app/lua/lua_manager.h"
#include "assets/audio/scene_object_audio.h"
#include "engine/media/sound_source.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

namespace Quarlow {
namespace {

class CheckEffectAudioTest : public Testing::ClientTest {
protected:
    // The channel file is written in the constructor, which GoogleTest runs before SetUp.
    CheckEffectAudioTest() { package.Write("resources/thornwake_platform.txt", "none"); }
};

constexpr std::string_view kScene = R"({"objects": [
    {"name": "Host", "components": {"QuarlowEditor.Audio.CheckEffectAudio": {
        "_UiRoot": "/UI", "_UiRootPanel": "/UI/Windows", "_ScenePanel": "/UI/Scene", "_UIModalBackPanel": "/UI/Modal",
        "_AudioRoot": "/Audio", "_BGM": "/Audio/BGM", "_AudioRuntime": "/Audio/Runtime", "_EffectObj": "/Effect"}}},
    {"name": "UI", "components": {"Engine.Canvas": {}, "Engine.CanvasScaler": {}}, "children": [
        {"name": "Windows", "components": {"Engine.RectTransform": {}}},
        {"name": "Scene", "components": {"Engine.RawImage": {}}},
        {"name": "Modal", "components": {"Engine.RawImage": {}}}]},
    {"name": "Audio", "children": [{"name": "BGM"}, {"name": "Runtime", "active": false}]},
    {"name": "Effect", "components": {"Quarlow.SceneObjectAudio": {}}}]})";

TEST_F(CheckEffectAudioTest, SilencesTheSharedObjectAndLetsEffectsPlay) {
    WriteContent("audios/fx.acb",
                 R"({"cues": [{"name": "music", "length": 9000}, {"name": "spark", "length": 200}]})");
    WriteContent("luacode/luamaininit.lua", R"(
        Quarlow.AudioManager.SetCuePlayEndCallBackFunc(function(_, cue) ended = cue end)
        Quarlow.Lua.LuaManager.SetLuaDestroyDelegate(function() destroyed = true end))");
    PackBundles({});
    MountContent();
    LoadScene(kScene);
    ASSERT_TRUE(StepUntil(Lua::LuaManager::LuaEnv));
    EXPECT_TRUE(SceneObject::Find("Runtime"));
    EXPECT_EQ(SceneObject::Find("UI")->ChildCount(), 3 + 4)
        << "one set of margins, though it starts the UI twice";

    const Ref<SceneObject> effect = SceneObject::Find("Effect");
    effect->GetComponent<SceneObjectAudio>()->PlayNewAudio("main:fx", "spark");
    RunLua("Quarlow.AudioManager.PlayBGM('main:fx', 'music', 1)");
    Step(3);
    // Both cues start before the same three frames. The spark is still playing after them, and the
    // music is 45 times as long, so its end must come from being stopped.
    EXPECT_EQ(RunLua<std::string>("return ended"), "music");
    EXPECT_EQ(effect->GetComponent<Engine::SoundSource>()->Status(), Engine::SoundStatus::Playing);
    EXPECT_FALSE(SceneObject::Find("Modal"));

    // The destroy delegate has to run within this call, as no frame follows before the check.
    Engine::DestroyImmediate(SceneObject::Find("Host"));
    EXPECT_TRUE(RunLua<bool>("return destroyed"));
}

} // namespace
} // namespace Quarlow
