/*
 * Checks the components that let scene objects play audio themselves: an emitter that keeps
 * finished sources for reuse, and one that turns animation clip events into cues. Both play ids or
 * cues of the fixture's sheet, and the emitter must let go of that sheet whenever none of its
 * sources plays.
 */
#include "assets/audio/scene_object_audio.h"
#include "audio_fixture.h"
#include "engine/scene/content/inline_content.h"

namespace Quarlow {
namespace {

using testing::ElementsAre;
using ObjectAudioTest = Testing::AudioTest;

TEST_F(ObjectAudioTest, AnEmitterReusesItsSourcesAndHoldsTheSheetOnlyWhileTheyPlay) {
    const auto emitter = Engine::ReadObject(R"({"name": "Bird", "components": {
        "Quarlow.SceneObjectAudio": {"audioId": 1, "playOnStart": true}}})")
                             ->GetComponent<SceneObjectAudio>();
    Step();
    EXPECT_TRUE(SheetIsLoaded());
    Step(4);
    EXPECT_FALSE(SheetIsLoaded());
    // The finished source is kept idle rather than destroyed, ready for the next cue.
    EXPECT_EQ(emitter->GetAudioSourceInNoUse().size(), 1);

    // Id 0 plays nothing. The first "long" takes the idle source, which keeps the volume 0.5 it
    // got from id 1; the second needs a new source, with volume 1. The pause reaches only the
    // first.
    RunLua(R"(
        local bird = Quarlow.SceneObjectAudio.GetSelf(Engine.SceneObject.Find("Bird").transform)
        bird:PlayNewAudio(0)
        bird:PlayNewAudio("main:test", "long")
        bird:PlayNewAudio("main:test", "long")
        bird:PauseBGM("main:test", "long", true))");
    const auto sources = Sources("Bird");
    ASSERT_EQ(sources.size(), 2);
    EXPECT_THAT(emitter->GetAudioSource().Keys(), ElementsAre(1, 2));
    EXPECT_EQ(sources[0]->volume, 0.5F);
    EXPECT_EQ(sources[1]->volume, 1);
    StepFor(2);
    // The unpaused source has finished by now; the paused one would hold the sheet until the
    // emitter is destroyed.
    EXPECT_THAT(emitter->GetAudioSource().Keys(), ElementsAre(1));

    Destroy(emitter);
    Step();
    EXPECT_FALSE(SheetIsLoaded());
    EXPECT_TRUE(Sources("Bird").empty());
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(ObjectAudioTest, AnEmitterThatNeverWokeGivesItsSheetBack) {
    // The object is inactive, so the component has to give back the sheet without ever having been
    // woken.
    const Ref<SceneObject> object =
        Engine::ReadObject(R"({"active": false, "components": {"Quarlow.SceneObjectAudio": {}}})");
    object->GetComponent<SceneObjectAudio>()->PlayNewAudio(2);
    Destroy(object);
    Step(2);
    EXPECT_FALSE(SheetIsLoaded());
}

TEST_F(ObjectAudioTest, AClipEventPlaysItsAudioId) {
    // In two seconds the 0.2 s loop fires its event about ten times, yet a single "long" sounds,
    // since each event replays it. The event with another function name must not play id 1.
    Engine::ReadObject(R"({"components": {
        "Quarlow.AnimationAudio": {"replay": true},
        "Engine.Animator": {"controller": {"layers": [{"states": [{"name": "Walk", "clip": {
            "length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "PlayAudio", "int": 2},
                                                    {"time": 0.1, "function": "Other", "int": 1}]}}]}]}}}})");
    StepFor(2);
    EXPECT_THAT(SoundingCues(), ElementsAre("long"));
    EXPECT_EQ(TakeHeard(), "");
}

} // namespace
} // namespace Quarlow
