/*
 * Plays timelines whose clips carry plain values and checks what those values do to listeners,
 * transforms, animators, effects and a camera. Most tests build the timeline text first, stage it,
 * and then run a Lua script that plays it and waits a number of frames. Fifty frames make one
 * second here, so the waits can be read against the clips' starts and durations.
 */
#include "engine/scene/content/inline_content.h"
#include "timeline/clips/stage.h"

#include <gmock/gmock.h>

namespace Quarlow::G7::TimeLine {
namespace {

using ValueClipTest = Testing::StageTest;

// The two clips fill 0 to 0.2 seconds and 13 frames last 0.26, so the stop falls in the second
// pass, inside clip a. That pass adds a "pause a" without a "play a" before it, which is how the
// expected text shows that a trigger plays once. The long value lies beyond 32 bits, so a
// narrowing on the way would show.
TEST_F(ValueClipTest, TriggersReachTheHubAndPlayOnlyOnceInALoop) {
    SetStage(
        Timeline({Track("", "",
                        {Clip(0, 0.1, "TriggerAsset", R"("stringValue": "a", "longValue": 5000000000)"),
                         Clip(0.1, 0.1, "TriggerAsset", R"("stringValue": "b", "doubleValue": 0.5)")})}));
    // Adding a listener to nil yields handle 0, and the first real one gets 1. The failing play
    // listener is added before the recording one, which must still hear both clips.
    Play(R"(
        assert(Hub.AddGraphStartListener(nil, print, {}) == 0)
        assert(Hub.AddGraphStartListener(show, function(self, d, l, s) hear(self.word, s, d, l) end, {word = "go"}) == 1)
        Hub.AddTriggerBehaviourPlayListener(show, function() error("deaf") end, {})
        Hub.AddTriggerBehaviourPlayListener(show, function(_, _, s) hear("play", s) end)
        Hub.AddTriggerBehaviourPauseListener(show, function(_, _, s) hear("pause", s) end)
        Hub.AddGraphStopListener(show, function(_, _, s) hear("end", s) end)
        Manager.GetPlayableDirector(show).loop = true
        Manager.Play(show)
        wait(13)
        Manager.Stop(show)
        expect("go a 0.0 5000000000, go b 0.5 0, play a, pause a, play b, pause b, pause a, end a, end b")
    )");
    // The failing listener raises once for a and once for b. Comparing the two counts first makes
    // sure that no other error was logged.
    EXPECT_EQ(appLog.Lines("TriggerEvent: Exception").size(), appLog.TakeErrors().size());
    EXPECT_EQ(appLog.Lines("TriggerEvent: Exception").size(), 2U);
    EXPECT_EQ(appLog.Lines("TriggerBehaviour: begin ProcessFrame stringValue b").size(), 1U);
    EXPECT_EQ(appLog.Lines("TriggerEvent: FireEvent stringValue b").size(), 5U);
}

// The slide is relative to the parent: the stage stands at y 1, so a start of [2, 0, 0] puts the
// box at (2, 1, 0). Each clip type also has a clip of zero length at 2.5 seconds, which must count
// as complete: progress is 1 and the prop stands at the end position.
TEST_F(ValueClipTest, GuideAndTransformClipsFollowTheirProgress) {
    const std::string guide = R"("startX": 3, "endX": 4)";
    const std::string slide = R"("startPosition": [2, 0, 0], "endPosition": [4, 0, 0])";
    SetStage(Timeline(
        {Track("", "", {Clip(0, 2, "GuideBaseMoveAsset", guide), Clip(2.5, 0, "GuideBaseMoveAsset", guide)}),
         Track("TransformTrackAsset", "It",
               {Clip(0, 2, "TransformPlayableAsset", slide),
                Clip(2.5, 0, "TransformPlayableAsset", slide + R"(, "sceneObject": "prop")")})}));
    // In the first run the box stays at 2 although the clip is half done; with a hub the same 50
    // frames bring it to 3. The second run passes no bindings, yet the box still moves, so the
    // earlier binding holds. After BindTimeline with an empty table it stays at 4, where a bound
    // box would have gone back to 3.
    Play(R"(
        stage.transform.position = Engine.Vector3(0, 1, 0)
        local box = Engine.SceneObject("Box")
        box.transform:SetParent(stage.transform)
        Manager.PlayTimelineBindObjectDynamically(show, {It = box})
        wait(50)
        expectAt(box, 2, 1, 0) -- There was no hub.

        local progress
        local handle = Hub.AddGuideBaseMoveListener(show, function(from, to, fraction)
            assert(from == 3 and to == 4 and fraction >= 0 and fraction <= 1)
            progress = fraction
        end)
        Manager.PlayTimelineBindObjectDynamically(show, {})
        wait(50)
        assert(near(progress, 0.5))
        expectAt(box, 3, 1, 0)
        wait(100)
        assert(progress == 1)
        expectAt(box, 4, 1, 0)
        expectAt(prop, 4, 1, 0)

        Hub.RemoveGuideBaseMoveListener(show, handle)
        Hub.RemoveGuideBaseMoveListener(prop, handle)
        assert(prop:GetComponent("TimeLineEventBehaviour"))

        Manager.BindTimeline(show, {})
        assert(not Manager.GetPlayableDirector(show).isPlaying)
        Manager.Play(show)
        wait(50)
        expectAt(box, 4, 1, 0)
        expect("")
    )");
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Log), testing::IsSupersetOf({"True", "False"}));
}

// The parameter lists hold awkward entries on purpose. Blank ones and a bare "mood" are passed
// over, " mood = 3 =4" is trimmed and gives 3, and "rank=abc" gives 0 instead of leaving the
// default 9. "wet=True" turns the parameter off, since the capital letter does not count as true.
TEST_F(ValueClipTest, ActorClipsSetParametersPlayStatesAndSpawnEffects) {
    StartLoader({{"fx", {{"spark.template.json", R"({"components": {"Engine.ParticleSystem": {}}})"}}}});
    // The text ends after a colon, so each clip must append its own quoted hanging point.
    const std::string effect =
        R"("effectAssetBundleName": "fx", "effectAssetName": "spark", "hangingPoint": )";
    SetStage(
        Timeline({Track("ActorAnimation.ActorAnimationTrackAsset", "Hero",
                        {Clip(0, 1, "ActorAnimation.ActorAnimationParameterPlayableAsset", R"(
                    "intParameters": ["", "mood", " mood = 3 =4", "rank=abc"], "floatParameters": ["pace=1.5"],
                    "boolParameters": ["lit = true", "wet=True"], "triggerParameters": ["", " Go "])"),
                         Clip(1, 1, "ActorAnimation.ActorAnimationPlayableAsset", R"("stateName": "Bow")")}),
                  Track("ActorEffect.ActorEffectTrackAsset", "Hero",
                        {Clip(0, 1, "ActorEffect.ActorEffectPlayableAsset", effect + R"("Tail")"),
                         Clip(0, 1, "ActorEffect.ActorEffectPlayableAsset", effect + R"("Body/Head")")})}));
    // Hero has Body/Head but no Tail, so one of the two effect clips finds no place to hang. The
    // defaults of rank and wet differ from the expected results, which proves that the clip wrote
    // them.
    Engine::ReadObject(R"({"name": "Hero", "children": [{"name": "Body", "children": [{"name": "Head"}]}],
      "components": {"Quarlow.AnimatorKeeper": {}, "Engine.Animator": {"controller": {
        "parameters": [{"name": "mood", "type": "Int"}, {"name": "rank", "type": "Int", "default": 9},
                       {"name": "pace", "type": "Float"}, {"name": "lit", "type": "Bool"},
                       {"name": "wet", "type": "Bool", "default": 1}, {"name": "Go", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Idle", "transitions": [{"to": "Wave", "when": ["Go"]}]},
                               {"name": "Wave", "clip": {"name": "wave"}}, {"name": "Bow", "clip": {"name": "bow"}}]}]}}}})");
    // Frame 5 lies in the first second, where the Go trigger has led from Idle to Wave. Frame 55
    // lies in the second clip, which plays Bow directly. The effect count is keyed by bundle and
    // asset name joined together, and it stays at 1 because the Tail clip spawns nothing.
    Play(R"(
        local hero = Engine.SceneObject.Find("Hero")
        local animator, clipOf = hero:GetComponent("Animator"), Quarlow.AnimationHelper.GetCurrentAnimatiionClipName
        Manager.PlayTimelineBindObjectDynamically(show, {Hero = hero})
        wait(5)
        assert(animator:GetInteger("mood") == 3 and animator:GetInteger("rank") == 0 and animator:GetFloat("pace") == 1.5)
        assert(animator:GetBool("lit") and not animator:GetBool("wet") and clipOf(hero) == "wave")
        assert(hero:FindChild("Body/Head").transform.childCount == 1 and Quarlow.BattleSceneHelper.GetEffectCount().fxspark == 1)
        wait(50)
        assert(clipOf(hero) == "bow")
    )");
}

// The first clip names a camera that the director has no reference for. It must pass without harm,
// so that the second clip can still switch the camera to orthographic.
TEST_F(ValueClipTest, AProjectionClipStartsItsCamerasChange) {
    LoadScene(R"({"objects": [{"name": "Eye", "components": {
        "Engine.Camera": {}, "Quarlow.Render.CameraUtility.ProjectionLerp": {"camera": "."},
        "Engine.PlayableDirector": {"playOnEnable": true, "references": {"eye": "."}, "timeline": {"tracks": [{"clips": [
          {"asset": {"$type": "Quarlow.ProjectionChangePlayableBehaviour", "camera": "nobody"}},
          {"start": 0.1, "asset": {"$type": "Quarlow.ProjectionChangePlayableBehaviour", "camera": "eye"}}]}]}}}}]})");
    StepFor(1);
    RunLua(R"(assert(Engine.SceneObject.Find("Eye"):GetComponent("Camera").orthographic))");
}

} // namespace
} // namespace Quarlow::G7::TimeLine
