/*
 * Drives an Animator frame by frame and compares what its callbacks write into a shared journal. A
 * hero read from JSON carries the animator, a Watcher for clip events and changed fields, and
 * state behaviours that note entering, updating and leaving. Frame runs one frame and takes the
 * journal, so each expected string holds what was noted since the last taking, in order. Later
 * tests leave the controller out and play clips through graphs, call the animator from Lua, or
 * feed it faulty controllers.
 */
#include "base/format.h"
#include "engine/animation/animation_listeners.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/camera.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"
#include "support/journal.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Testing::Journal;
using testing::HasSubstr;

// Stands beside the animator and notes what reaches it. The names in Describe are those that
// curves and events use in JSON. An event whose function is "Shout" leaves two entries, one from
// OnClipEvent and one from the message of that name.
class Watcher : public Component, public ClipEventListener, public AnimatedFieldsListener {
public:
    static Description<Watcher> Describe() {
        return Declare<Watcher, Component>("Test.Watcher")
            .Field("glow", &Watcher::glow)
            .Field("heat", &Watcher::heat)
            .Message("Shout", [](Watcher&, const std::string& text) { Note("shout:" + text); });
    }

    void OnClipEvent(const ClipEvent& event, const AnimationClip&) override { Note(event.function); }
    void OnFieldsAnimated() override { Note(Format("fields:{0},{1}", glow, heat)); }
    // Asks the animator while the hero is being deactivated, which shows whether its parameters
    // are still in place at that moment.
    void OnDisable() override {
        if (const Ref<Animator> animator = Owner().GetComponent<Animator>()) {
            runningWhenDisabled = animator->GetBool("running");
        }
    }

    float glow = 0;
    float heat = 0;
    bool runningWhenDisabled = false;
};

// Notes '+', '=' or '-' with its label when a state is entered, updated or left, so "-hurt +idle"
// reads as a change from Hurt to Idle. States without a Reporter pass silently.
class Reporter : public StateMachineBehaviour {
public:
    static Description<Reporter> Describe() {
        return Declare<Reporter, StateMachineBehaviour>("Test.Reporter").Field("label", &Reporter::label_);
    }

    void OnStateEnter(Animator&, AnimatorStateInfo, int) override { Note('+' + label_); }
    void OnStateUpdate(Animator&, AnimatorStateInfo, int) override { Note('=' + label_); }
    void OnStateExit(Animator&, AnimatorStateInfo, int) override { Note('-' + label_); }

private:
    std::string label_;
};

// Idle comes first in its layer and is where the hero starts. The events of Walk are out of order
// on purpose of the data only: playing must sort them by time. Run blends "left" at -1 with
// "right" at 1 by dirx, which starts at 1, so at first "right" plays alone. Blink sits in the
// second layer and runs at double speed.
constexpr std::string_view kHero = R"({"name": "Hero", "components": {"Engine.Animator": {"controller": {
  "parameters": [{"name": "dirx", "type": "Float", "default": 1}, {"name": "mood", "type": "Int"},
                 {"name": "running", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
  "layers": [
    {"states": [
       {"name": "Idle", "behaviours": [{"$type": "Test.Reporter", "label": "idle"}],
        "transitions": [{"to": "Run", "when": ["running", "mood > 1"]}]},
       {"name": "Run", "blendBy": ["dirx"],
        "blend": [{"clip": {"name": "left"}, "at": [-1]}, {"clip": {"name": "right"}, "at": [1]}],
        "transitions": [{"to": "Idle", "when": ["!running"]}]},
       {"name": "Hurt", "behaviours": [{"$type": "Test.Reporter", "label": "hurt"}],
        "clip": {"length": 0.5, "events": [{"time": 0.25, "function": "ouch"}, {"time": 0.5, "function": "done"}]},
        "transitions": [{"to": "Idle", "exitTime": 1}]},
       {"name": "Walk", "clip": {"loop": true, "events": [
          {"time": 1, "function": "end"}, {"time": 0, "function": "start"}, {"time": 0.5, "function": "half"}]}}],
     "anyState": [{"to": "Hurt", "when": ["Hit"]}]},
    {"states": [{"name": "Calm"}, {"name": "Blink", "speed": 2}]}]}},
  "Test.Watcher": {}}})";

class AnimatorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types must be registered before the hero is read, since its JSON names both of them.
        RegisterType<Watcher, Reporter>();
        hero = ReadObject(kHero);
        animator = hero->GetComponent<Animator>();
    }

    static std::string Frame(double seconds) {
        FrameLoop::RunFrame(seconds);
        return TakeJournal();
    }

    bool IsIn(std::string_view state) const {
        return animator->CurrentState(0).shortNameHash == StringToHash(state);
    }

    Ref<SceneObject> hero;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TransitionsNeedAllTheirConditionsAndUseUpTriggers) {
    // Only one of the two conditions holds, as mood is still 0, so Idle stays until mood passes 1.
    animator->SetBool("running", true);
    EXPECT_EQ(Frame(0.0625), "+idle");
    EXPECT_EQ(Frame(0.0625), "=idle");
    animator->SetInteger("mood", 2);
    // Run has no behaviour, so its entry leaves no trace in the journal and IsIn has to confirm
    // it.
    EXPECT_EQ(Frame(0.0625), "-idle");
    EXPECT_TRUE(IsIn("Run"));

    // Now both the way to Idle and the one to Hurt are open, and the transition from any state
    // wins.
    animator->SetBool("running", false);
    animator->SetTrigger("Hit");
    EXPECT_EQ(Frame(0.0625), "+hurt");
    // The frame that entered Hurt already spent 0.0625 seconds in it. With 0.6875 more that makes
    // 0.75, of which the clip takes 0.5, and the remaining 0.25 goes to Idle. The trigger is used
    // up, or Hurt would be entered again.
    EXPECT_EQ(Frame(0.6875), "ouch done -hurt +idle");
    EXPECT_EQ(animator->CurrentState(0).normalizedTime, 0.25F) << "the rest of the frame carries over";
    EXPECT_EQ(Frame(0.0625), "=idle");
}

TEST_F(AnimatorTest, EventsFireOnceALapWhateverTheFrameLength) {
    // These lengths are exact in binary and divide 3 evenly, so each pass plays exactly three
    // laps, in 96 frames down to a single one. The third "end" falls on the very last moment, and
    // no fourth "start" may follow it.
    for (const double frame : {0.03125, 0.25, 0.5, 1.0, 1.5, 3.0}) {
        animator->Play("Walk", 0, 0);
        for (double time = 0; time < 3; time += frame) {
            FrameLoop::RunFrame(frame);
        }
        EXPECT_EQ(TakeJournal(), "start half end start half end start half end") << frame;
    }
    // An event exactly at the starting point counts: "half" lies at 0.5, and the frame runs from
    // there to 0.75.
    animator->Play("Walk", 0, 0.5F);
    EXPECT_EQ(Frame(0.25), "half");

    std::string lastLaps;
    for (int lap = 0; lap < 16; ++lap) {
        lastLaps += lap == 0 ? "start half end" : " start half end";
    }
    // Speed 100 over 100 seconds gives 10,000 laps of one second. The position must come out in
    // full although only 16 laps send events.
    animator->SetSpeed(100);
    animator->Play("Walk", 0, 0);
    EXPECT_EQ(Frame(100), lastLaps) << "a frame of 10,000 laps sends the events of its last 16";
    EXPECT_EQ(animator->CurrentState(0).normalizedTime, 10'000);
}

TEST_F(AnimatorTest, ACallbackMayTakeAnythingAway) {
    // The lambdas capture the fixture, so they act on the hero and animator of the current round,
    // not on those at the time of their making.
    const std::function<void()> disturbances[] = {
        [&] { animator->Play("Run"); },
        [&] { animator->SetController(nullptr); },
        [&] { DestroyImmediate(animator->Controller()); },
        [&] { hero->SetActive(false); },
        [&] { DestroyImmediate(hero); },
    };
    for (const std::string last : {"+hurt", "ouch"}) {
        for (const auto& disturb : disturbances) {
            // Each round needs a fresh hero, since the previous disturbance may have destroyed,
            // switched off or stripped the old one.
            DestroyImmediate(hero);
            hero = ReadObject(kHero);
            animator = hero->GetComponent<Animator>();
            // The reaction sees each entry as it is noted, so the disturbance strikes in the
            // middle of the animator's own callback.
            reaction = [&](const std::string& entry) { entry == last ? disturb() : void(); };
            animator->Play("Hurt");
            // Two seconds would be enough for Hurt to finish, but after the disturbance nothing
            // more may be noted in this frame.
            EXPECT_THAT(Frame(2), testing::EndsWith(last));
            // Either nothing is left to run, or Hurt is left in good order. The second fits
            // Play("Run"): Run is silent, and as "running" is false it gives way to Idle.
            EXPECT_THAT(Frame(2), testing::AnyOf("", "-hurt +idle"));
        }
    }
}

TEST_F(AnimatorTest, DeactivationResetsAfterTheNeighboursHaveLooked) {
    animator->SetBool("running", true);
    animator->Play("Run", 0, 0.5F);
    // Disabling the component only halts it: the position survives, unlike when the whole object
    // is deactivated below.
    animator->SetEnabled(false);
    Step();
    EXPECT_EQ(animator->CurrentState(0).normalizedTime, 0.5F);

    hero->SetActive(false);
    // The Watcher must still see the old value in its OnDisable, although the animator stands
    // before it in the hero's list. Only afterwards do the parameters and the state go back to
    // their start.
    EXPECT_TRUE(hero->GetComponent<Watcher>()->runningWhenDisabled);
    EXPECT_FALSE(animator->GetBool("running"));
    EXPECT_TRUE(IsIn("Idle"));
}

TEST_F(AnimatorTest, OnlyUnscaledModeRunsWhileTimeStands) {
    // No layer is given, so the state is looked for in all of them and found in layer 1.
    animator->Play("Blink");
    Time::SetTimeScale(0);
    Frame(0.25);
    EXPECT_EQ(animator->CurrentState(1).normalizedTime, 0);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frame(0.25);
    // A quarter of a second at speed 2 makes half of a one-second lap. The frame before it added
    // nothing, as its scaled time was 0.
    EXPECT_EQ(animator->CurrentState(1).normalizedTime, 0.5F);
}

TEST_F(AnimatorTest, AnotherControllerKeepsMatchingParameters) {
    animator->SetBool("running", true);
    animator->SetInteger("mood", 4);
    animator->SetController(ReadAsset<AnimatorController>(R"({
        "parameters": [{"name": "mood", "type": "Float"}, {"name": "running", "type": "Bool"}],
        "layers": [{"states": [{"name": "Hat"}]}]})"));
    EXPECT_TRUE(IsIn("Hat"));
    EXPECT_TRUE(animator->GetBool("running"));
    // "mood" was an Int and is now a Float, so its 4 is dropped for the default. "running" has the
    // same name and type in both controllers and is kept.
    EXPECT_EQ(animator->GetFloat("mood"), 0);
}

TEST_F(AnimatorTest, AClipGraphDrivesFieldsForAsLongAsItIsKept) {
    animator->SetController(nullptr);
    SceneObject::CreateChild(*hero, "Side").AddComponent<Watcher>();
    // Two curves drive the hero's own Watcher and one that of the child "Side". A curve without a
    // component moves the transform, and the one whose path leads nowhere must not disturb the
    // others.
    auto graph = animator->PlayClip(ReadAsset<AnimationClip>(R"({"name": "flare",
        "events": [{"time": 0.25, "function": "Shout", "string": "hey"}],
        "curves": [{"component": "Test.Watcher", "field": "glow", "keys": [[0, 0], [1, 4]]},
                   {"path": "Side", "component": "Test.Watcher", "field": "heat", "keys": [[0, 1]]},
                   {"component": "Test.Watcher", "field": "heat", "keys": [[0, 7]]},
                   {"field": "position.y", "keys": [[0, 0], [1, 1]]},
                   {"path": "Nowhere", "field": "position.x", "keys": [[0, 1]]}]})"));
    EXPECT_TRUE(animator->HasBoundPlayables());
    EXPECT_EQ(animator->CurrentClips(0).at(0)->Name(), "flare");
    // Halfway, glow is 2 on its way from 0 to 4. Fields are written and told before the events go
    // out, so a receiver sees the new values.
    EXPECT_EQ(Frame(0.5), "fields:2,7 fields:0,1 Shout shout:hey")
        << "each component that changed is told once";
    EXPECT_EQ(hero->GetTransform().LocalPosition().y, 0.5F);
    // Past the last key the curve holds its 4. The child's heat has not changed, so it is not
    // told, and the event is not sent a second time.
    EXPECT_EQ(Frame(5), "fields:4,7");
    EXPECT_EQ(Frame(5), "");

    // The returned handle keeps the graph playing, and letting go of it unbinds the graph.
    graph.reset();
    EXPECT_FALSE(animator->HasBoundPlayables());
}

TEST_F(AnimatorTest, OfTheClipGraphsKeptTheNewestWithAClipPlays) {
    animator->SetController(nullptr);
    const auto clip = [](std::string_view name) {
        // Doubled braces stand for single ones in the format, so the name "first" gives {"name":
        // "first"}.
        return ReadAsset<AnimationClip>(Format(R"({{"name": "{0}"}})", name));
    };
    const auto playing = [&] {
        const auto clips = animator->CurrentClips(0);
        return clips.empty() ? std::string("none") : clips.front()->Name();
    };
    auto first = animator->PlayClip(clip("first"));
    auto second = animator->PlayClip(clip("second"));
    auto empty = animator->PlayClip(nullptr);
    // The newest graph has no clip, so the one before it plays.
    EXPECT_EQ(playing(), "second");
    // The clip is held here as well, so that the test can destroy it while its graph is still
    // kept.
    AssetRef<AnimationClip> gone = clip("gone");
    auto third = animator->PlayClip(gone);
    EXPECT_EQ(playing(), "gone");
    DestroyImmediate(gone.Weak());
    EXPECT_EQ(playing(), "second") << "a graph whose clip is destroyed is passed over";
    first.reset();
    EXPECT_EQ(playing(), "second");
    auto fourth = animator->PlayClip(clip("fourth"));
    EXPECT_EQ(playing(), "fourth");
    fourth.reset();
    second.reset();
    // "empty" and "third" are still held, but neither has a living clip.
    EXPECT_EQ(playing(), "none");
    auto fifth = animator->PlayClip(clip("fifth"));
    EXPECT_EQ(playing(), "fifth");
}

TEST_F(AnimatorTest, CurvesFindTheirObjectsAsASearchOfTheTreeDoes) {
    std::string children;
    for (int i = 0; i < 12; ++i) {
        // Twelve children share the name "N", and only the one at index 7 has a child "Deep".
        // "Last" follows at index 12.
        children += i == 7 ? R"({"name": "N", "children": [{"name": "Deep"}]},)" : R"({"name": "N"},)";
    }
    const Ref<SceneObject> crowd = ReadObject(R"({"name": "Crowd", "children": [)" + children +
                                              R"({"name": "Last"}], "components": {"Engine.Animator": {}}})");
    auto graph = crowd->GetComponent<Animator>()->PlayClip(ReadAsset<AnimationClip>(R"({"curves": [
        {"path": "N/Deep", "field": "position.y", "keys": [[0, 3]]},
        {"path": "N", "field": "position.x", "keys": [[0, 1]]},
        {"path": "Last", "field": "position.x", "keys": [[0, 2]]},
        {"path": "N/Nowhere", "field": "position.x", "keys": [[0, 9]]},
        {"path": "Last", "component": "Engine.Camera", "field": "depth", "keys": [[0, 4]]}]})"));
    const auto x = [&](int child) { return crowd->Child(child).GetTransform().LocalPosition().x; };
    Frame(0.5);
    // The first "N" has no "Deep", so the search must go on to later namesakes and not give up
    // there. The plain path "N" stops at the first one, which leaves child 1 alone.
    EXPECT_EQ(crowd->Child(7).Child(0).GetTransform().LocalPosition().y, 3) << "namesakes are tried in order";
    EXPECT_EQ(x(0), 1);
    EXPECT_EQ(x(1), 0);
    EXPECT_EQ(x(12), 2);

    SceneObject& deep = crowd->Child(7).Child(0);
    deep.SetParent(crowd->Child(2));
    // The position is cleared so that a 3 seen afterwards can only come from the curve, written
    // after the move.
    deep.GetTransform().SetLocalPosition({});
    // With child 0 renamed, child 1 becomes the first "N" and has to receive the curve from now
    // on.
    crowd->Child(0).SetName("M");
    Frame(0.5);
    EXPECT_EQ(deep.GetTransform().LocalPosition().y, 3) << "a move in the tree is followed in the next frame";
    EXPECT_EQ(x(1), 1) << "and so is a new name";

    const auto depth = [&] { return crowd->Child(12).GetComponent<Camera>()->depth; };
    // The camera curve had no target so far. It must take effect without the clip being played
    // again.
    crowd->Child(12).AddComponent<Camera>();
    Frame(0.5);
    EXPECT_EQ(depth(), 4) << "a target that was missing is looked for again";
    DestroyImmediate(crowd->Child(12).GetComponent<Camera>());
    crowd->Child(12).AddComponent<Camera>();
    Frame(0.5);
    EXPECT_EQ(depth(), 4) << "and so is one that was destroyed";
}

TEST_F(AnimatorTest, ScriptsUseNamesOrHashes) {
    // Playing Run by its hash, without a time, must not restart it, so 0.5 still stands. Layers
    // count from 0 but Lua lists from 1. dirx at -0.5 puts "left" first, and at 0 both clips play.
    // Setting a Float as an Int, or asking layer 0 for Blink, changes nothing and warns, while a
    // NaN time raises an error.
    RunLua(R"(
        local animator = Engine.SceneObject.Find("Hero"):GetComponent("Animator")
        local hash = Engine.Animator.StringToHash
        animator:Play("Run", 0, 0.5)
        animator:Play(hash("Run"))
        local state = animator:GetCurrentState(0)
        assert(state:IsName("Run") and state.normalizedTime == 0.5 and animator.layerCount == 2)
        assert(animator:GetCurrentClips(0)[1].name == "right")
        animator:SetFloat(hash("dirx"), -0.5)
        assert(animator:GetFloat("dirx") == -0.5 and animator:GetCurrentClips(0)[1].name == "left")
        animator:SetFloat("dirx", 0)
        assert(#animator:GetCurrentClips(0) == 2 and #animator:GetCurrentClips(7) == 0)

        animator:SetInteger("dirx", 3)
        animator:Play("Blink", 0)
        assert(animator:GetFloat("dirx") == 0 and not pcall(animator.Play, animator, "Run", 0, 0 / 0))
    )");
    EXPECT_THAT(
        engineLog.Messages(LogType::Warning),
        testing::ElementsAre(HasSubstr("no Int parameter \"dirx\""), HasSubstr("no state \"Blink\"")));
}

TEST_F(AnimatorTest, BrokenControllersAreRefused) {
    // Each case gives the text of the states and a part of the expected complaint. The last leaves
    // the layer without a state, and the event at time 2 lies outside a clip that states no
    // length.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "A"}, {"name": "A"})", "is taken"},
        {R"({"name": "A", "transitions": [{"to": "B"}]})", "unknown state \"B\""},
        {R"({"name": "A", "transitions": [{"to": "A", "when": ["y"]}]})", "unknown parameter \"y\""},
        {R"({"name": "A", "transitions": [{"to": "A", "when": ["x >= 1"]}]})", "expected a number"},
        {R"({"name": "A", "blendBy": ["x"], "blend": [{"at": [1, 2]}]})", "one coordinate"},
        {R"({"name": "A", "clip": {"length": 0}})", "at least"},
        {R"({"name": "A", "clip": {"events": [{"time": 2}]}})", "outside the clip"},
        {"", "needs a state"},
    };
    for (const auto& [states, problem] : cases) {
        // The frame around the states declares only "x", so a condition on "y" has nothing to
        // refer to.
        const std::string json =
            R"({"parameters": [{"name": "x"}], "layers": [{"states": [)" + states + "]}]}";
        EXPECT_THAT([&] { ReadAsset<AnimatorController>(json); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

} // namespace
} // namespace Engine
