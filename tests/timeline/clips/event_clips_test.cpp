/*
 * Tests timelines whose clips carry an operation as text, a name and its arguments parted by "|".
 * Each test builds a timeline, sets the stage, plays it through the Lua `Manager`, or in one case
 * straight through a graph, and lets steps pass. Callbacks gather what was started, sent and
 * stopped, and `expect` compares it with one line, while `expectAt` compares positions. A step is
 * 0.02 seconds, so `wait(50)` is one second, and the waits in a script add up along the same
 * timeline.
 */
#include "engine/scene/content/inline_content.h"
#include "engine/timeline/playable_graph.h"
#include "engine/timeline/timeline_asset.h"
#include "timeline/clips/stage.h"

namespace Quarlow::G7::TimeLine {
namespace {

using EventClipTest = Testing::StageTest;

// Grid cells are 0.4 wide and 0.56 deep, with rows going towards negative z: "MoveTo|5|2" ends at
// x = 5 * 0.4 = 2 and z = -2 * 0.56 = -1.12. At one second the prop is halfway, at 1 and -0.56.
TEST_F(EventClipTest, ADynamicTimelineMovesItsActorsOnTheFirstPlayAndHoldsUntilResumed) {
    StartLoader(
        {{"story",
          {{"intro.timeline.json",
            Timeline({Track("", "Events",
                            {Event(0.1, 0.1, "", "JumpToScene|12|3"), Event(0.2, 0.1, "", "No-op"),
                             Event(0.3, 0.1, "", "freeze"), Event(1, 0.1, "", "PausePlayable"),
                             Event(1.1, 0, "", "SetUserPropertiesOnce_TA|done")}),
                      Track("TransformEventTrack", "Prop", {Event(0, 2.5, "Transform", "MoveTo|5|2|1")}),
                      Track("NavMeshEventTrack", "Actor", {Event(0, 0.1, "NavMesh", "MoveTo|3|1|0")})})}}}});
    SetStage();
    // The first wait is two seconds long, yet the time stays at 1, where the pause event holds it
    // until `Resume`. "No-op" and "freeze" leave nothing in the line heard. In the second play 25
    // steps and 5 more make 0.6 seconds, as the ten paused ones do not count; that is too early
    // for the pause event, so it is missing from the last line.
    Play(R"(
        local handle = Manager.PlayDynamicTimeline(stage, "intro", "story", {})
        assert(handle > 0)
        wait(100)
        expect("start 1, 4 12 3, " .. Kind.PausePlayable)
        local timeline = stage:FindChild("Timeline")
        assert(Manager.GetPlayableDirector(timeline).time == 1)
        expectAt(prop, 1, 0, -0.56)
        expectAt(actor, 1.2, 0, -0.56, 0.1)

        Manager.Resume(timeline)
        wait(100)
        expect("13 done, stop 0")
        expectAt(prop, 2, 0, -1.12)

        -- The same graph plays again, and its glide starts from the same place.
        prop.transform.position = Engine.Vector3(9, 9, 9)
        assert(Manager.PlayDynamicTimeline(stage, "intro", "story", {}) == -1)
        wait(25)
        expectAt(prop, 0.5, 0, -0.28)
        local root = Manager.GetPlayableDirector(timeline).rootPlayable
        Manager.PausePlayable(root)
        wait(10)
        Manager.ResumePlayable(root)
        wait(5)
        assert(near(root.time, 0.6))
        Manager.Stop(timeline)
        expect("start 1, 4 12 3, stop 0")

        assert(Manager.PlayDynamicTimeline(stage, "missing", "story") == -1)
        assert(not pcall(Manager.Pause, timeline))
        Manager.ReleaseTimeline(handle)
    )");
    appLog.TakeErrors();
    // This needs the `ReleaseTimeline` at the end of the script, which gives back the handle of
    // the first play.
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(EventClipTest, ADirectorDestroyedInACallbackStopsOnceAndGivesItsBundleBack) {
    // Both events start at 0, so the second is still due when the callback for the first destroys
    // the director.
    const std::string timeline = Timeline(
        {Track("", "Events", {Event(0, 1, "", "StartBattle|7"), Event(0, 1, "", "StartNPCChat|8")})});
    StartLoader({{"story",
                  {{"cut.template.json",
                    R"({"components": {"Engine.PlayableDirector": {"timeline": )" + timeline + "}}}"}}}});
    SetStage();
    // Two copies share one bundle, and it must stay loaded until the second is gone too. The
    // callback removes itself before it destroys the director, and the texts it kept must stay
    // readable after that.
    Play(R"(
        local first, second = Manager.CreateTimeLineSync("story", "cut", stage), Manager.CreateTimeLineSync("story", "cut", stage)
        local kept
        Manager.SetTimelineEventCallback(function(director, kind, texts)
            hear(kind)
            kept = texts
            Manager.SetTimelineEventCallback(nil)
            Engine.Object.DestroyImmediate(director.sceneObject)
        end)
        Manager.Play(first)
        wait(5)
        expect("start 1, 1, stop 0")
        assert(kept[1] == "7")

        -- The other copy still has the bundle. Its stop, inside a rebuild, destroys it.
        Manager.Play(second)
        Manager.SetTimelineStopCallback(function() hear("gone") Engine.Object.DestroyImmediate(second) end)
        Manager.PlayTimelineBindObjectDynamically(second, {})
        expect("start 1, gone")
    )");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(EventClipTest, WithoutADirectorOnlyThePlainKindsArrive) {
    SetStage();
    const auto timeline = Engine::ReadAsset<Engine::TimelineAsset>(
        Timeline({Track("", "",
                        {Event(0, 1, "", "StartHint|1|2"), Event(0, 1, "", "JumpToAnyScene|x"),
                         Event(0, 1, "", "Thaw|1")})}));
    // The graph is built on the prop without a director or the manager, so the events have no
    // director to name.
    Engine::PlayableGraph graph(*timeline, Named("Prop"));
    graph.Play();
    // One evaluation of two seconds passes the end of the one-second clips, so start, event and
    // stop all come from this call.
    graph.Evaluate(2);
    // Of the three events only one arrives, with the single text 1.
    RunLua(R"(expect("start 1, 3 1, stop 0"))");
}

TEST_F(EventClipTest, NavigationOperationsDriveTheActor) {
    std::vector<std::string> clips;
    for (const char* call :
         {"FlyTo|2|3", "TurnTo|2", "SetSpeed|1,000.5", "FlyToWorldPos|1|0|-1", "MoveRelative|1|0|2|0",
          "MoveToWorldPos|4|0|-1|0.5|1", "StopWalking", "MoveTo|1|1|0|"}) {
        // Clip number n starts at second n and lasts 0.9 seconds, so the operations never overlap.
        clips.push_back(Event(static_cast<double>(clips.size()), 0.9, "NavMesh", call));
    }
    SetStage(Timeline({Track("NavMeshEventTrack", "Hero", clips)}));
    // The first wait ends at 0.8 seconds, and each further 50 steps look at the next clip near its
    // end. One unit at speed 2 takes half a second, or about 25 steps, hence the bounds on the
    // number of moves. At speed 0.5 the actor gets from 2 to about 2.5 before "StopWalking" at
    // second 6. The last "MoveTo" leads back to x = 0.4, and its empty last field leaves the speed
    // at 0.5. The comma in "1,000.5" only groups digits.
    Play(R"(
        local animator = actor:GetComponent("Animator")
        Manager.PlayTimelineBindObjectDynamically(stage, "Show", {Hero = actor, Nobody = prop})
        wait(40) expectAt(actor, 0.8, 0, -1.68, 0.05)
        wait(50) assert(turns[#turns] == Dir.Right)
        wait(50) assert(Nav.GetSpeed(actor) == 1000.5)
        wait(50) expectAt(actor, 1, 0, -1, 0.05)
        moves = {}
        wait(50) expectAt(actor, 2, 0, -1, 0.05)
        assert(#moves >= 25 and #moves <= 27 and near(moves[#moves].x, 2, 0.05) and near(moves[1].y, -1))
        wait(50) assert(Nav.GetSpeed(actor) == 0.5 and animator:GetBool("running"))
        wait(30)
        local stopped = actor.transform.position
        assert(stopped.x > 2.3)
        wait(20) expectAt(actor, stopped.x, stopped.y, stopped.z)
        wait(50) assert(actor.transform.position.x < stopped.x and Nav.GetSpeed(actor) == 0.5)
    )");
}

TEST_F(EventClipTest, TransformOperationsMoveTheObject) {
    struct Case {
        const char* call;
        /// After a second, from (1, 2, 0).
        const char* place;
    };
    // "FlyTo" takes world coordinates here, fractions included, and keeps the height of 2. The two
    // "MoveToWithHeight" rows differ in their last number too: one ends at height 2.5, the other
    // stays at 2.
    const Case cases[] = {{"FlyTo|1.5|-2", "1.5, 2, -2"},
                          {"MoveRelative|-1|9|2|1", "0, 2, 1, 0.05"},
                          {"MoveToWithHeight|1|2.5|3|1", "1, 2.5, 1"},
                          {"MoveToWithHeight|1|5|0|0", "1, 2, 0"},
                          {"MoveTo|5|0|0", "1, 0, 0"}};
    SetStage();
    // The place is pasted into the call of `expectAt`, so a fourth number in it is the tolerance.
    // The script goes through `Format`, which is why the braces of its Lua table are doubled.
    // Fifty steps end in the middle of the two-second clip.
    for (const auto& [call, place] : cases) {
        SCOPED_TRACE(call);
        Lua().SetGlobal("timeline", Engine::ReadAsset<Engine::TimelineAsset>(Timeline({Track(
                                        "TransformEventTrack", "It", {Event(0, 2, "Transform", call)})})));
        Play(Format(R"(
            prop.transform.position = Engine.Vector3(1, 2, 0)
            Manager.GetPlayableDirector(show).timeline = timeline
            Manager.BindTimeline(show, {{It = prop}})
            Manager.Play(show)
            wait(50)
            expectAt(prop, {0}))",
                    place));
    }
}

TEST_F(EventClipTest, MistakesInAClipAreEngineErrors) {
    // On the actor's track, "FlyTo|1" lacks its second number, "1.5" is no whole cell, and 40000
    // is too large for a direction. The prop is sent through navigation, and the last track is
    // left without an object.
    SetStage(Timeline({Track("NavMeshEventTrack", "Actor",
                             {Event(0, 1, "NavMesh", "FlyTo|1"), Event(0, 1, "NavMesh", "FlyTo|1.5|2"),
                              Event(0, 1, "NavMesh", "TurnTo|40000")}),
                       Track("NavMeshEventTrack", "Prop", {Event(0, 1, "NavMesh", "MoveTo|1|1|1")}),
                       Track("TransformEventTrack", "Unbound", {Event(0, 1, "Transform", "MoveTo|1|1|1")})}));
    RunLua("Manager.PlayTimelineBindObjectDynamically(show, {Actor = actor, Prop = prop})");
    Step(2);
    // A kind that is listed again must be found again, so "IndexOutOfRange" has to be logged three
    // times.
    for (const char* error : {"IndexOutOfRange", "FormatError", "OverflowError", "NullReference",
                              "IndexOutOfRange", "IndexOutOfRange"}) {
        EXPECT_TRUE(engineLog.TakeError(error)) << error;
    }
}

} // namespace
} // namespace Quarlow::G7::TimeLine
