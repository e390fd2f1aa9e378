#include "engine/media/video_player.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/journal.h"

namespace Engine {
namespace {

using namespace Testing::Journal;

class VideoPlaybackTest : public Testing::EngineTest {
protected:
    // The base has to be set up first, since the scene and the package are used here. The cue
    // points are listed out of order on purpose for the tests below.
    void SetUp() override {
        EngineTest::SetUp();
        package.Write("clip", R"({"length": 100, "cuePoints": [50, 0]})");
        player = SceneObject::Create().AddComponent<VideoPlayer>();
        player->SetUrl("clip");
        player->prepared.Connect([] { Note("prepared"); });
        player->cuePointReached.Connect([] { Note("cue"); });
        player->ended.Connect([] { Note("end"); });
        player->failed.Connect([](const std::string&) { Note("error"); });
    }

    // Taking the journal empties it, so each call shows only the events of its own frames.
    static std::string After(int frames) {
        Step(frames);
        return TakeJournal();
    }

    Ref<VideoPlayer> player;
};

TEST_F(VideoPlaybackTest, ReportsEverythingThatItPasses) {
    player->Prepare();
    EXPECT_EQ(After(9), "prepared");
    player->Play();
    // Two frames reach 40 ms and pass only the cue at 0. After the pause two more reach 80 ms and
    // pass the one at 50, and a fifth ends the clip at 100 ms.
    EXPECT_EQ(After(2), "cue");
    player->Pause();
    EXPECT_EQ(After(9), "");
    player->Play();
    EXPECT_EQ(After(2), "cue");
    EXPECT_EQ(After(1), "end");
    EXPECT_EQ(After(9), "");

    player->SetLoops(true);
    // A frame now covers 220 ms: two whole laps with two cues and an end each, then 20 ms of a
    // third that pass the cue at 0.
    player->SetSpeed(11);
    player->Play();
    EXPECT_EQ(After(1), "cue cue end cue cue end cue");
    player->SetUrl("clip");
    EXPECT_EQ(After(1), "prepared");
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPlaybackTest, AFrameRunsTheLastSixteenLapsOfALoop) {
    package.Write("short", R"({"length": 7, "cuePoints": [3]})");
    player->SetUrl("short");
    player->SetLoops(true);
    player->SetSpeed(100);
    player->Play();
    EXPECT_EQ(After(1), "prepared");
    std::string laps;
    // At this speed a frame completes 285 laps, but only 16 of them are reported. The 5 ms left
    // over pass the cue at 3 ms once more, hence the single "cue" after them.
    for (int lap = 0; lap < 16; ++lap) {
        laps += "cue end ";
    }
    // 2,000 ms of a 7 ms clip: 16 laps, then 5 ms of the last one.
    EXPECT_EQ(After(1), laps + "cue") << "a frame runs its last 16 laps, and passes over those before";
    EXPECT_EQ(player->Position(), std::chrono::milliseconds(5));
}

TEST_F(VideoPlaybackTest, AFileThatCannotPlayIsOneError) {
    package.Write("no_length", "{}");
    package.Write("late_cue", R"({"length": 10, "cuePoints": [11]})");
    // Three frames are run so that an error repeated in a later frame would show. The last clip
    // has a cue at 11 ms, past its end at 10.
    for (const char* url : {"", "absent", "no_length", "late_cue"}) {
        player->SetUrl(url);
        player->Play();
        EXPECT_EQ(After(3), "error") << url;
    }
}

TEST_F(VideoPlaybackTest, AListenerCanEndTheFramesPlayback) {
    // A frame covers 1,000 ms, ten times the clip, so without the listener the same frame would go
    // on to the second cue and the end.
    player->SetSpeed(50);
    // Destroying the owner has to come last, because the rounds before it need the player again.
    const std::function<void()> endings[] = {[this] { player->Stop(); }, [this] { player->SetUrl("clip"); },
                                             [this] { DestroyImmediate(player->OwnerRef()); }};
    for (const auto& end : endings) {
        reaction = [&end](const std::string& entry) {
            if (entry == "cue") {
                end();
            }
        };
        player->Play();
        EXPECT_EQ(After(2), "prepared cue");
    }
}

} // namespace
} // namespace Engine
