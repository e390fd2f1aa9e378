/*
 * Plays small timelines on a PlayableDirector and compares the order of the callbacks with
 * expected strings. Probe clips note their callbacks in a journal. Load writes a timeline as JSON,
 * Start also plays it and drops the entries of the start, and Frame runs one frame and returns
 * what was noted since the journal was last taken. On ties an action to one entry, so a test can
 * stop, rebuild or destroy the director from inside a callback.
 */
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"
#include "support/engine_test.h"
#include "support/journal.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Testing::Journal;
using testing::HasSubstr;

bool notesPreparation = false;
float lastDeltaTime = 0;

/// Notes "[a" and "a]" for the graph's start and stop, "+a" and "-a" for play and pause, and "a@time" for a
/// frame.
class Probe : public BasicPlayableBehaviour {
public:
    static Description<Probe> Describe() {
        return Declare<Probe, BasicPlayableBehaviour>("Test.Probe")
            .Field("label", &Probe::label)
            .Field("target", &Probe::target);
    }

    void OnGraphStart(Playable&) override { Note('[' + label); }
    // Resolves the target through the graph, so the noted path shows which object this copy refers
    // to. The count rises only when the target resolves, because ++plays_ stands in that branch; a
    // probe without a target notes plain "+a".
    void OnBehaviourPlay(Playable& playable, FrameData) override {
        const Ref<SceneObject> object = target.Resolve(playable.Graph());
        Note(object ? Format("+{0}:{1}#{2}", label, object->Path(), ++plays_) : '+' + label);
    }
    void PrepareFrame(Playable&, FrameData) override {
        if (notesPreparation) {
            Note('?' + label);
        }
    }
    void ProcessFrame(Playable& playable, FrameData frame) override {
        lastDeltaTime = frame.deltaTime;
        Note(Format("{0}@{1}", label, playable.Time()));
    }
    void OnBehaviourPause(Playable&, FrameData) override { Note('-' + label); }
    void OnGraphStop(Playable&) override { Note(label + ']'); }

    std::string label;
    ExposedReference<SceneObject> target;

private:
    // Belongs to one behaviour, so "#2" shows that the same behaviour played again, and "#1" that
    // a new one was made.
    int plays_ = 0;
};

/// Its mixer is a probe named after the bound object.
class BoundTrack : public TrackAsset {
public:
    static Description<BoundTrack> Describe() { return Declare<BoundTrack, TrackAsset>("Test.BoundTrack"); }

    std::unique_ptr<PlayableBehaviour> CreateMixer(PlayableGraph& graph, SceneObject&) override {
        auto mixer = std::make_unique<Probe>();
        // The binding is read here, when the mixer is made, so a later Bind shows only after a
        // rebuild. The track needs a bound object, since its path is read at once.
        mixer->label = graph.Binding(*this).As<SceneObject>()->Path();
        return mixer;
    }

private:
    // Refuses a probe without a label. The cast is to a reference, so a clip of another type
    // throws std::bad_cast instead of giving false.
    bool Accepts(const PlayableAsset& clip) const override {
        return !dynamic_cast<const Probe&>(clip).label.empty();
    }
};

// Times are in seconds. A duration of 0 makes a clip that starts and ends at one instant.
struct Span {
    std::string label;
    double start;
    double duration;
};

class DirectorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The JSON below names these types in "$type", so they are registered before any test
        // reads a timeline.
        RegisterType<Probe, BoundTrack>();
    }

    void TearDown() override {
        // Cleared first, so that nothing noted during the teardown of the base runs an action of
        // the finished test.
        reaction = nullptr;
        EngineTest::TearDown();
    }

    /// A new director, with a track for each clip.
    void Load(std::initializer_list<Span> clips) {
        std::string tracks;
        for (const Span& clip : clips) {
            // A track of its own for each clip lets clips overlap, and the tracks keep the order
            // of the list whatever the start times are.
            tracks += tracks.empty() ? "" : ",";
            tracks += R"({"clips": [{)" +
                      Format(R"("start": {0}, "duration": {1},)", clip.start, clip.duration) +
                      R"("asset": {"$type": "Test.Probe", "label": ")" + clip.label + R"("}}]})";
        }
        director = SceneObject::Create("Stage").AddComponent<PlayableDirector>();
        director->SetTimeline(ReadAsset<TimelineAsset>(R"({"tracks": [)" + tracks + "]}"));
    }

    void Start(std::initializer_list<Span> clips) {
        Load(clips);
        director->Play();
        // Drops the "[a" entries, and also whatever an earlier director noted while it was
        // destroyed.
        TakeJournal();
    }

    /// Acts the first time that the entry is noted.
    static void On(std::string entry, std::function<void()> action) {
        // The flag is set before the action runs, so an action that causes the same entry again
        // does not call itself. A second On replaces the first.
        reaction = [entry, action, done = false](const std::string& noted) mutable {
            if (noted == entry && !std::exchange(done, true)) {
                action();
            }
        };
    }

    static std::string Frame(double seconds) {
        FrameLoop::RunFrame(seconds);
        return TakeJournal();
    }

    Ref<PlayableDirector> director;
};

TEST_F(DirectorTest, OverlappingClipsAreCalledInTheOrderOfTime) {
    notesPreparation = true;
    // c is listed first but starts last, which tells the order of tracks from the order of time.
    Load({{"c", 1, 1}, {"a", 0, 1}, {"b", 0.5, 1}});
    director->RebuildGraph();
    EXPECT_EQ(Frame(1), "");
    director->Play();
    director->Play();
    EXPECT_EQ(TakeJournal(), "[c [a [b");
    EXPECT_EQ(Frame(0.25), "+a ?a a@0.25");
    EXPECT_EQ(Frame(0.5), "+b ?a ?b a@0.75 b@0.25");
    EXPECT_EQ(lastDeltaTime, 0.5F);
    // At 1 second a is already over and c begins at its own time 0. Pauses and plays come first,
    // then the frames in the order of tracks, so c goes before b.
    EXPECT_EQ(Frame(0.25), "-a +c ?c ?b c@0 b@0.5");
    // b ends at 1.5 and c at 2, so the pauses follow time, while the stops follow the tracks.
    EXPECT_EQ(Frame(5), "-b -c c] a] b]");
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, ALongFrameSkipsNoClipInAnyLap) {
    Start({{"a", 0, 0}, {"b", 0.5, 0.5}});
    director->SetLoops(true);
    // 2.25 seconds are two laps of 1 second and a quarter of the third. b is passed over whole in
    // each full lap, yet gets one frame at its end, 0.5.
    EXPECT_EQ(Frame(2.25), "+a a@0 -a +b b@0.5 -b +a a@0 -a +b b@0.5 -b +a a@0 -a");
    EXPECT_EQ(director->Time(), 0.25);
    DestroyImmediate(director);

    Start({{"a", 0, 0}});
    director->SetLoops(true);
    EXPECT_EQ(Frame(1), "+a a@0 -a") << "an empty lap runs once a frame";
    DestroyImmediate(director);

    Start({{"a", 0, 0.25}});
    director->SetLoops(true);
    // 100.125 seconds are 400 laps of 0.25 and a rest of 0.125. The last 16 full laps are played
    // and the other 384 make no callbacks. These fractions are exact in binary, so the times can
    // be compared exactly.
    std::string laps;
    for (int lap = 0; lap < 16; ++lap) {
        laps += "+a a@0.25 -a ";
    }
    EXPECT_EQ(Frame(100.125), laps + "+a a@0.125")
        << "a frame runs its last 16 laps, and passes over those before";
    EXPECT_EQ(director->Time(), 0.125);
}

TEST_F(DirectorTest, AClipHaltsTheTimelineAtItsOwnStart) {
    Start({{"halt", 0.5, 0.25}, {"with", 0.5, 0}, {"after", 0.75, 0}});
    // The speed drops to 0 at 0.5, so the rest of the 9 seconds is not used. The other clip that
    // starts at this instant still runs, but the one at 0.75 does not.
    On("+halt", [&] { director->RootPlayable()->SetSpeed(0); });
    EXPECT_EQ(Frame(9), "+halt +with with@0 -with halt@0");
    EXPECT_EQ(Frame(9), "halt@0");
    EXPECT_EQ(lastDeltaTime, 0);
    EXPECT_EQ(director->Time(), 0.5);

    director->RootPlayable()->SetSpeed(1);
    // This clip lies at 0.75, where the timeline ends. The graph must not stop until the speed is
    // back at 1.
    On("+after", [&] { director->RootPlayable()->SetSpeed(0); });
    EXPECT_EQ(Frame(9), "-halt +after after@0 -after");
    EXPECT_EQ(Frame(9), "") << "a halt at the very end holds too";
    director->RootPlayable()->SetSpeed(1);
    EXPECT_EQ(Frame(9), "halt] with] after]");
}

TEST_F(DirectorTest, SettingTheTimePlaysOnlyWhatLiesThere) {
    Start({{"a", 0, 1}, {"b", 1, 1}, {"c", 2, 1}});
    Frame(0.25);
    // b lies between 0.25 and 2.5 but is jumped over without a callback. The next frame adds 0.25,
    // which is 0.75 into c.
    director->SetTime(2.5);
    EXPECT_EQ(Frame(0.25), "-a +c c@0.75");
    // The frame runs past the end at 3, but the time set from the last pause wins: the graph does
    // not stop, and goes on from 1.
    On("-c", [&] { director->SetTime(1); });
    EXPECT_EQ(Frame(1), "-c");
    EXPECT_EQ(Frame(0.25), "+b b@0.25");
}

TEST_F(DirectorTest, CallbacksStayPairedWhateverOneOfThemDoes) {
    const std::function<void()> disturbances[] = {
        [&] { director->Stop(); },
        [&] { director->RebuildGraph(); },
        [&] { director->SetTimeline(nullptr); },
        [&] { director->Owner().SetActive(false); },
        [&] { DestroyImmediate(director->OwnerRef()); },
    };
    // The expected text depends only on where the disturbance strikes, not on which one it is.
    // What has begun is closed, and nothing new begins: after "[a", b never starts and so never
    // stops, and after "+a", b has started but not played, so it gets "b]" without "-b".
    const std::pair<std::string, std::string> cases[] = {
        {"[a", "[a a]"},
        {"+a", "[a [b +a -a a] b]"},
        {"a@0.5", "[a [b +a +b a@0.5 -a -b a] b]"},
        {"-a", "[a [b +a +b a@0.5 b@0.5 -a -b a] b]"},
        {"a]", "[a [b +a +b a@0.5 b@0.5 -a -b a] b]"},
    };
    for (const auto& [entry, expected] : cases) {
        for (const auto& disturb : disturbances) {
            Load({{"a", 0, 1}, {"b", 0, 2}});
            // Set before Play, because "[a" is noted during that call.
            On(entry, disturb);
            director->Play();
            FrameLoop::RunFrame(0.5);
            // The journal was not taken before, so this holds the whole run. The 5 seconds also
            // show that nothing follows the last stop.
            EXPECT_EQ(Frame(5), expected) << "disturbance " << &disturb - disturbances;
        }
    }
}

TEST_F(DirectorTest, ARestartFromAStopWaitsUntilAllHaveStopped) {
    Start({{"a", 0, 1}, {"b", 0, 1}});
    On("a]", [&] {
        director->RebuildGraph();
        director->Play();
    });
    // The Play called from "a]" must not start the new graph before b has stopped. The director
    // counts as playing at once, but "[a" comes only with the next frame.
    director->Stop();
    EXPECT_EQ(TakeJournal(), "a] b]");
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(Frame(0.5), "[a [b +a +b a@0.5 b@0.5");
}

TEST_F(DirectorTest, AFailingClipOrALostAssetStopsNothing) {
    Start({{"a", 0, 1}, {"b", 0, 1}});
    // The graph is already built, so it plays on without the asset.
    DestroyImmediate(director->Timeline());
    On("+a", [] { throw InvalidOperation("stage fright"); });
    EXPECT_EQ(Frame(0.5), "+a +b a@0.5 b@0.5");
    EXPECT_TRUE(engineLog.TakeError("stage fright"));
}

TEST_F(DirectorTest, CopiesHaveTheirOwnBindingsReferencesAndBehaviours) {
    SceneObject& source = ReadTemplate(R"({"name": "A", "children": [{"name": "Hero"}, {"name": "Gate"}],
        "components": {"Engine.PlayableDirector": {
          "playOnEnable": true, "bindings": {"Lead": "Hero"}, "references": {"goal": "Gate"},
          "timeline": {"duration": 2, "tracks": [{"$type": "Test.BoundTrack", "name": "Lead", "clips": [
            {"asset": {"$type": "Test.Probe", "label": "a", "target": "goal"}}]}]}}}})");
    Instantiate(source);
    // The mixer comes before its clip in each kind of callback. The timeline lasts 2 seconds by
    // its own field, so the mixer outlives the clip.
    EXPECT_EQ(Frame(0.5), "[A/Hero [a +A/Hero +a:A/Gate#1 A/Hero@0.5 a@0.5");
    EXPECT_EQ(Frame(1), "-a A/Hero@1.5");
    EXPECT_EQ(Frame(1), "-A/Hero A/Hero] a]");

    source.SetName("B");
    Instantiate(source);
    EXPECT_THAT(Frame(5), HasSubstr("+a:B/Gate#1"));
    RunLua(R"(director = Engine.SceneObject.Find("B"):GetComponent("PlayableDirector")
              director:Bind("Lead", Engine.SceneObject("Stranger"))
              director:Play())");
    EXPECT_THAT(Frame(5), HasSubstr("+B/Hero +a:B/Gate#2")) << "behaviours last until a rebuild";
    // The rebuild reads the new binding and makes new behaviours, so the count is 1 again, but it
    // keeps the time. Half speed turns the frame of 0.5 into 0.25, which leads from 0.5 to 0.75.
    RunLua(R"(director.time = 0.5
              director:RebuildGraph()
              director:Play()
              director.rootPlayable.speed = 0.5
              assert(director.isPlaying and director.duration == 2))");
    EXPECT_THAT(Frame(0.5), HasSubstr("+Stranger +a:B/Gate#1 Stranger@0.75"));
}

TEST_F(DirectorTest, BrokenContentIsRefused) {
    // The second case relies on BoundTrack::Accepts, as its probe has no label.
    const std::pair<std::string, std::string> cases[] = {
        {R"("timeline": {"tracks": [{"clips": [{"start": -1}]}]})", "negative"},
        {R"("timeline": {"tracks": [{"$type": "Test.BoundTrack", "clips": [{"asset": {"$type": "Test.Probe"}}]}]})",
         "does not accept"},
        {R"("timeline": {}, "bindings": {"Lead": "."})", "no track \"Lead\""},
    };
    for (const auto& [fields, problem] : cases) {
        const std::string json = R"({"components": {"Engine.PlayableDirector": {)" + fields + "}}}";
        EXPECT_THAT([&] { ReadObject(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

} // namespace
} // namespace Engine
