/*
 * Drives the audio manager from scripts and from C++, steps frames, and checks the callback log,
 * the sources on the "BGM" object and whether the cue sheet is still loaded. Sheets are held by
 * count: playing sources hold theirs, a caller can add a hold of its own, and the sheet goes when
 * the last hold does. Starting and ending take frames, so most checks follow a step.
 */
#include "assets/audio/audio_manager.h"

#include "audio_fixture.h"
#include "base/format.h"
#include "engine/media/sound_categories.h"

namespace Quarlow {
namespace {

using testing::ElementsAre;
using testing::Pair;
using AudioManagerTest = Testing::AudioTest;

// "long" is started from inside the end callback of "short", at the moment when the last source of
// the sheet is finishing.
TEST_F(AudioManagerTest, AnEndCallbackStartsTheNextCueAndTheSheetGoesWithTheLast) {
    RunLua(R"(
        function OnEnd(sheet, cue) if cue == "short" then Audio.PlayBGM(sheet, "long", 1) end end
        Audio.PlayBGM("main:test", "short", 1))");
    Step(5);
    EXPECT_EQ(TakeHeard(), "end short;");
    // By name, IsAudioPlaying takes the cue first and the sheet second, the reverse of PlayBGM, so
    // the swapped call must answer false. The longest time is -1 for an id that is not playing: 1
    // has ended and 0 never started.
    RunLua(R"(
        assert(Audio.IsAudioPlaying(2) and not Audio.IsAudioPlaying(1))
        assert(Audio.IsAudioPlaying("long", "main:test") and not Audio.IsAudioPlaying("main:test", "long"))
        assert(Audio.GetAudioMaxLastTime(2) == 1000)
        assert(Audio.GetAudioMaxLastTime(1) == -1 and Audio.GetAudioMaxLastTime(0) == -1)
        Audio.PauseBGM("main:test", "long", true))");
    // Two seconds are more than the 1000 ms of the cue, so a sheet that is still loaded shows that
    // the pause stopped its clock.
    StepFor(2);
    EXPECT_TRUE(SheetIsLoaded());
    RunLua(R"(Audio.PauseBGM("main:test", "long", false))");
    StepFor(1.1);
    EXPECT_EQ(TakeHeard(), "end long;");
    EXPECT_FALSE(SheetIsLoaded());
    EXPECT_TRUE(Sources().empty());
    // One path lookup for two cues: the sheet was not unloaded and loaded again between them.
    EXPECT_EQ(appLog.Lines("GetAudioPath Success").size(), 1);
}

TEST_F(AudioManagerTest, APlayingCueIsLeftAloneUnlessItIsToReplay) {
    const auto play = [this](const std::string& arguments) {
        RunLua(R"(Audio.PlayBGM("main:test", )" + arguments + ")");
    };
    play("'long', 1");
    play("'long', 1"); // The first is still preparing.
    Step(3);
    const auto first = Sources().at(0);
    play("'long', 0.5");
    // Without replay, a request for a cue that already plays changes nothing, not even the volume.
    EXPECT_EQ(first->volume, 1);

    // The empty cue name is refused with an error, yet the replay argument of this call stays in
    // force for the later calls that omit it. So the request at 0.5 restarts the first source, and
    // the one at 0.25 gets a second source.
    play("'', 1, true");
    EXPECT_TRUE(engineLog.TakeError("AudioManager PlayBGM cueSheet or cueName is empty"));
    play("'long', 0.5");
    play("'long', 0.25");
    EXPECT_EQ(first->volume, 0.5F);
    EXPECT_EQ(first->Position().count(), 0);
    EXPECT_FALSE(first->use3dPositioning);
    EXPECT_EQ(Sources().size(), 2);

    RunLua("Audio.StopBGM()");
    // Stopping everything reports nothing during the call. Both ends are heard in the next frame,
    // as ends and not as stops.
    EXPECT_EQ(TakeHeard(), "");
    Step();
    EXPECT_EQ(TakeHeard(), "end long;end long;");
    EXPECT_FALSE(SheetIsLoaded());
}

// One case: a script that runs once both cues have been requested, the log it must leave, and
// whether "oops" must reach the engine log.
struct Meddling {
    const char* script;
    const char* heard;
    bool logsError = false;
};

// In the first row the stop callback stops the same cue again, which must not give a second "stop
// long;". In the second, the end of "short" stops "long" before its own end is reported, so "long"
// is heard as a stop. An error in an end callback goes to the log, while one in a stop callback
// comes back to the caller of StopBGM, hence the pcall; either way the other cue still ends.
const Meddling kMeddlings[] = {
    {"OnStop = Audio.StopBGM; Audio.StopBGM('main:test', 'long')", "stop long;end short;"},
    {"function OnEnd(sheet) Audio.StopBGM(sheet, 'long') end; Audio.StopBGM()", "end short;stop long;"},
    {"function OnEnd() OnEnd = nil; Audio.PlayAudioWithSelector('a', 'b', 2) end; Audio.StopBGM()",
     "end short;end long;"},
    {"function OnEnd() OnEnd = nil; error('oops') end", "end short;end long;", true},
    {"OnStop = function() error() end; assert(not pcall(Audio.StopBGM, 'main:test', 'short'))",
     "stop short;end long;"},
};

class AudioCallbackTest : public AudioManagerTest, public testing::WithParamInterface<Meddling> {};
INSTANTIATE_TEST_SUITE_P(, AudioCallbackTest, testing::ValuesIn(kMeddlings));

TEST_P(AudioCallbackTest, EachSourceIsReleasedOnceWhateverTheCallbacksDo) {
    // This extra hold makes wrong counts visible. A source released twice would use it up and
    // unload the sheet before the first check below; a source never released would keep the sheet
    // loaded after the decrease.
    AudioManager::IncreaseCueSheet("main:test");
    RunLua("Audio.PlayBGM('main:test', 'short', 1); Audio.PlayBGM('main:test', 'long', 1)");
    RunLua(GetParam().script);
    StepFor(1.2);
    EXPECT_EQ(TakeHeard(), GetParam().heard);
    EXPECT_TRUE(Sources().empty());
    if (GetParam().logsError) {
        EXPECT_TRUE(engineLog.TakeError("oops"));
    }
    EXPECT_TRUE(SheetIsLoaded());
    AudioManager::DecreaseCueSheet("main:test");
    EXPECT_FALSE(SheetIsLoaded());
}

TEST_F(AudioManagerTest, SourcesThatFailOrVanishKeepTheCountsRight) {
    WriteContent("audios/voice.acb", R"({"cues": [{"name": "line", "streamed": true}]})");
    AudioManager::PlayBGM("main:voice", "line", 1);
    AudioManager::PlayBGM("main:absent", "gone", 1);
    AudioManager::PlayBGM("main:test", "long", 1);
    DestroyImmediate(Sources().back());
    Step(3);
    EXPECT_TRUE(appLog.TakeError("GetAudioPath Fail packageName = main, filename = absent.acb"));
    EXPECT_TRUE(engineLog.TakeError("main:absent"));
    EXPECT_TRUE(engineLog.TakeError("no stream file"));
    // A cue whose sheet cannot be found and a source destroyed from outside both count as ended,
    // so their callbacks still run.
    EXPECT_EQ(TakeHeard(), "end gone;end long;");
    EXPECT_FALSE(SheetIsLoaded());

    // The streamed cue failed without reporting an end, so its sheet stays held until the cue is
    // stopped.
    EXPECT_TRUE(Engine::CueSheets::Find("main:voice"));
    AudioManager::StopBGM("main:voice", "line");
    EXPECT_FALSE(Engine::CueSheets::Find("main:voice"));
}

TEST_F(AudioManagerTest, ASheetThatSomebodyElseLoadedStays) {
    // The sheet is already there when the manager first needs it, so the end of the manager's last
    // cue must not unload it.
    Engine::CueSheets::Add("main:test", "main:test.acb", "");
    AudioManager::PlayAudioId(1, false);
    Step(5);
    EXPECT_EQ(TakeHeard(), "end short;");
    EXPECT_TRUE(SheetIsLoaded());
}

TEST_F(AudioManagerTest, TheScriptsTablesAreReadAsTheyAreNow) {
    const auto cue = [](int id) {
        const AudioCue found = AudioManager::GetCueFromLuaTable(id);
        return Format("{0}/{1}/{2}", found.cueSheet, found.cueName, found.volume);
    };
    // The tables are filled only after they were handed over, so the manager must keep the tables
    // themselves and not a copy of their contents.
    RunLua(R"(
        local ids, volumes, ground, clips = {}, {}, {[9] = "wood"}, {"walk"}
        Audio.SetLuaAudioTable(ids, volumes)
        Audio.SetGroundMaterialList(ground)
        Audio.SetWalkAnimationClipNameList(clips)
        ids[1], ids[2], volumes[1], ground[4], clips[2] = {a = "x", b = "y"}, {a = "x"}, 0.5, "grass", "run")");
    // Id 0 means no cue and logs nothing, while the unknown id 3 gives the same empty cue with an
    // error. Id 2 has a cue but no entry in the volume table, so its volume is 0 and not 1.
    EXPECT_EQ(cue(0), "//1");
    EXPECT_EQ(cue(1), "b/y/0.5");
    EXPECT_EQ(cue(2), "a/x/0");
    EXPECT_EQ(cue(3), "//1");
    EXPECT_TRUE(appLog.TakeError("AudioManager: audioTable id 3 not found"));
    // Values come in the order of their keys: 4 for "grass", then 9 for "wood".
    EXPECT_THAT(AudioManager::GetGroundMaterialList().Values(), ElementsAre("grass", "wood"));
    EXPECT_THAT(AudioManager::GetWalkAnimationClipNameList(), ElementsAre("walk", "run"));

    RunLua("Audio.SetLuaAudioTable({{a = 'x'}})");
    EXPECT_EQ(cue(1), "a/x/0");
    RunLua("Audio.SetLuaAudioTable()");
    EXPECT_EQ(cue(1), "//1");
    EXPECT_TRUE(appLog.TakeError("audioTable load from lua is null"));
}

TEST_F(AudioManagerTest, SelectorsAndControlsReachTheSourceOfAnId) {
    RunLua(R"(
        Audio.PlayBGM("main:test", "short", 1)
        Audio.StopBGM("main:test", "short")
        Audio.PlayAudioWithSelector("ground", "grass", 0)
        Audio.PlayAudioWithSelector("ground", "grass", 1)
        Audio.PlayAudioWithSelector("ground", "wood", 1)
        Audio.SetAisac(1, "pace", 0.5)
        Audio.SetAisac(1, 7, 0.25)
        Audio.SetAisac(2, 7, 1)
        Audio.SetCategoryVolume(3, 0.5)
        Audio.PauseCategory(3, true))");
    // Id 2 has no source at this point, so its AISAC call is logged as an error.
    EXPECT_TRUE(appLog.TakeError("AISAC"));
    ASSERT_EQ(Sources().size(), 1);
    const Engine::SoundSource& source = *Sources().front();
    // The second selector call for id 1 replaces the label "grass" on the same source instead of
    // adding a source.
    EXPECT_THAT(source.selectorLabels, ElementsAre(Pair("ground", "wood")));
    EXPECT_EQ(source.aisacControls, (decltype(source.aisacControls){{7, 0.25F}, {"pace", 0.5F}}));
    EXPECT_EQ(source.volume, 0.5F);
    EXPECT_TRUE(source.use3dPositioning);
    EXPECT_EQ(Engine::SoundCategories::Volume(3), 0.5F);
    EXPECT_TRUE(Engine::SoundCategories::IsPaused(3));
}

} // namespace
} // namespace Quarlow
