/*
 * Runs the opening's behaviours: waking up, the walk between two timelines, the press to skip, the
 * tap that starts the game, the hovering guide, the camera's post processing and the tuning panel.
 * The main scene is one JSON text in which timeline clips and player components drive each other,
 * pausing and resuming as the story goes on. The other tests load small scenes with the one
 * behaviour they need. Lua globals record the notifications that scripts would receive.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_profile.h"
#include "engine/graphics/light.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/graphics/shader.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/toggle.h"
#include "scene/walking/walled_yard.h"

#include <gmock/gmock.h>

namespace Quarlow::G7::FirstScene {
namespace {

using Engine::TouchPhase;
using testing::ElementsAre;

constexpr std::string_view kOpening = R"({"objects": [
  {"name": "Rain", "active": false, "components": {"Engine.Animator": {"controller": {
    "parameters": [{"name": "Start", "type": "Trigger"}], "layers": [{"states": [
      {"name": "Wait", "transitions": [{"to": "Pour", "when": ["Start"]}]}, {"name": "Pour", "clip": {"name": "pour"}}]}]}}}},
  {"name": "Splash", "active": false},
  {"name": "Player", "components": {
    "Engine.Animator": {"controller": {"layers": [{"states": [{"name": "Bare"}]}], "parameters": [
      {"name": "direction", "type": "Int"}, {"name": "LightOn", "type": "Trigger"}, {"name": "HasLight", "type": "Bool"}]}},
    "Quarlow.G7.FirstScene.FirstSceneWakeUp": {"playableDirector": "/First", "callInterval": 1},
    "Quarlow.G7.FirstScene.FirstScenePlayerMoveAnimation": {"speed": 5},
    "Quarlow.G7.FirstScene.FirstSceneTimelineController": {"timeline1": "/First", "timeline2": "/Second"},
    "Quarlow.G7.FirstScene.FirstScenePlayerMove": {
      "speed": 5, "lightXPos": 2, "rainXPos": 4, "hatXPos": 6, "maxXPos": 8.05, "playableDirector": "/First",
      "rain": "/Rain", "warterEffect": "/Splash", "waterEffectMinX": 1, "waterEffectMaxX": 3,
      "hatAnimatorController": {"parameters": [{"name": "direction", "type": "Int"}],
                                "layers": [{"states": [{"name": "Hat", "clip": {"name": "hat"}}]}]}}}},
  {"name": "First", "components": {"Engine.PlayableDirector": {
    "playOnEnable": true, "references": {"hero": "/Player"}, "timeline": {"duration": 100, "tracks": [{"clips": [
      {"start": 0, "asset": {"$type": "Quarlow.G7.FirstScene.TimeLineAudio", "id": 1}},
      {"start": 0.5, "asset": {"$type": "Quarlow.G7.FirstScene.FirstSceneLieFinishPlayableBehaviour", "player": "hero"}},
      {"start": 1, "asset": {"$type": "Quarlow.G7.FirstScene.FirstSceneGuideFinishPlayableBehaviour", "player": "hero"}}]}]}}}},
  {"name": "Second", "components": {"Engine.PlayableDirector": {"references": {"hero": "/Player"}, "timeline": {"tracks": [{"clips": [
    {"start": 0, "asset": {"$type": "Quarlow.G7.FirstScene.TimeLineAudio", "id": 1, "play": "stop"}},
    {"start": 0.2, "asset": {"$type": "Quarlow.G7.FirstScene.FirstScenePlayerStartMovePlayableBehaviour", "player": "hero"}},
    {"start": 0.6, "asset": {"$type": "Quarlow.G7.FirstScene.FirstScenePlayerPauseMovePlayableBehaviour", "player": "hero"}}]}]}}}}]})";

class OpeningSceneTest : public Testing::WalledYardTest {
protected:
    void SetUp() override {
        WalledYardTest::SetUp();
        Listen();
        // The stub keeps the names in the order they were posted. The constants in Common are
        // short words, so a test can tell which one the behaviour used.
        RunLua(R"(
            posted, Common = {}, {n_FirstSceneSkipped = "skipped", n_FirstSceneEnd = "ended"}
            LuaNotificationCenter = {PostNotification = function(name) posted[#posted + 1] = name end}
            find, clipOf = Engine.SceneObject.Find, Quarlow.AnimationHelper.GetCurrentAnimatiionClipName
        )");
    }

    // The audio must be ready before the scene loads, because the first director plays on enable
    // and its clip at 0 starts cue 1. The Lua globals are looked up afterwards, once the objects
    // exist.
    void LoadOpening() {
        StartAudio({{1, "theme", 600000, 1}});
        LoadScene(kOpening);
        RunLua(R"(
            player, calls = find("Player"), 0
            first, second = find("First"):GetComponent("PlayableDirector"), find("Second"):GetComponent("PlayableDirector")
            mover = Quarlow.G7.FirstScene.FirstScenePlayerMove.GetFirstScenePlayerMove(player)
            function x() return player.transform.position.x end
        )");
    }

    std::vector<std::string> Posted() { return RunLua<std::vector<std::string>>("return posted"); }
};

TEST_F(OpeningSceneTest, ItPlaysFromTheWakeUpToTheSecondTimeline) {
    LoadOpening();
    // The timeline lies still from 0.5 seconds on. By frame 140, which is 2.8 seconds, the
    // one-second interval has called back twice. The direction is already set, but the player must
    // not move before waking.
    Play(R"(
        Quarlow.G7.FirstScene.FirstSceneWakeUp.SetLuaWakeUpCallback(function() calls = calls + 1 end)
        mover.Dir = 1
        wait(140)
        assert(calls == 2 and first.time == 0.5 and x() == 0)
    )");
    EXPECT_THAT(SoundingCues(), ElementsAre("theme"));
    Tap(Vector2{10, 10});
    // One second after the first movement the walk would have covered 5 units, but it halts at the
    // light mark near 2. Splash is active there because 2 lies between 1 and 3. The next leg
    // passes the rain mark at 4 without halting and ends at the hat mark near 6. The limit of 8.05
    // falls between two steps of 0.1, so standing on it shows that the position was clamped. After
    // that the player goes on alone for 5 more units before the second timeline takes over.
    Play(R"(
        local animator = player:GetComponent("Animator")
        assert(not player:GetComponent("FirstSceneWakeUp"))
        await(function() return x() > 0 end)
        assert(animator:GetInteger("direction") == 1)
        wait(50)
        assert(first.time == 1 and near(x(), 2.05, 0.06) and not mover.enabled and find("Splash") and not find("Rain"))
        assert(animator:GetBool("HasLight") and animator:GetInteger("direction") == 0)

        mover:EnableMove()
        wait(100)
        assert(near(x(), 6.05, 0.06) and clipOf(player) == "hat" and clipOf(find("Rain")) == "pour" and not find("Splash"))

        player:SendMessage("EnableMove")
        await(function() return mover.IsAuto end)
        assert(near(x(), 8.05) and not mover.enabled and first.rootPlayable.speed == 1)
        await(function() return second.isPlaying end)
        assert(near(x(), 13.05, 0.06) and not first.isPlaying and not player:GetComponent("FirstSceneTimelineController"))

        -- No key is left to stop it.
        wait(20) assert(mover.enabled)
        wait(20) assert(not mover.enabled)
    )");
    // The second timeline's clip at 0 has silenced the theme that was sounding before the tap.
    EXPECT_THAT(SoundingCues(), ElementsAre());
}

TEST_F(OpeningSceneTest, WithoutATapThePlayerWakesByItselfAndLiesDownOnlyOnce) {
    LoadOpening();
    // The pause begins at 0.5 seconds and is over between 6.4 and 6.6, so the player waits about
    // six seconds. Setting the time back to 0.4 makes the timeline cross 0.5 again; 15 frames
    // later it stands near 0.7, so that clip did not halt it a second time.
    Play(R"(
        wait(320) assert(first.time == 0.5)
        wait(10) assert(first.time > 0.5)
        first.time = 0.4
        wait(15) assert(first.time > 0.6)
    )");
}

TEST_F(OpeningSceneTest, OnlyAPressOfFiveSecondsSkips) {
    LoadScene(R"({"objects": [{"name": "Skip", "children": [{"name": "Area", "active": false, "children": [
        {"name": "Bar", "components": {"Engine.RectTransform": {"pivot": [0, 0], "sizeDelta": [400, 20]}}}]}],
      "components": {"Quarlow.G7.FirstScene.FirstScenePressToSkip": {"ProgressBar": "Area/Bar", "SkipArea": "Area"}}}]})");
    // The area is inactive at first, so the bar is reached by its path under Skip and the
    // reference is kept for the whole test.
    const Ref<SceneObject> bar = Named("Skip").FindChild("Area/Bar");
    // Leaves the finger down, so that a test can look at the bar during the press. Ending the
    // touch is up to the caller.
    const auto press = [](double seconds) {
        Touch(0, {10, 10}, TouchPhase::Began);
        StepFor(seconds);
    };

    press(0.9);
    EXPECT_FALSE(bar->ActiveInHierarchy());
    Touch(0, {10, 10}, TouchPhase::Ended);
    // Three seconds fill half of the 400 units, which fits a bar running from one second to five:
    // (3 - 1) / (5 - 1) = 0.5. The second attempt must give the same width, so letting go has to
    // discard the progress.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press(3);
        EXPECT_TRUE(bar->ActiveInHierarchy());
        EXPECT_NEAR(Engine::RectTransform::Of(*bar)->Rect().Size().x, 200, 5);
        Touch(0, {10, 10}, TouchPhase::Ended);
        EXPECT_FALSE(bar->ActiveInHierarchy());
    }
    EXPECT_THAT(Posted(), ElementsAre());

    // The finger is still down here. The bar stays at its full width past five seconds, and the
    // notification is posted once, not on each further frame.
    press(5.5);
    EXPECT_EQ(Engine::RectTransform::Of(*bar)->Rect().Size(), (Vector2{400, 20}));
    EXPECT_THAT(Posted(), ElementsAre("skipped"));
}

TEST_F(OpeningSceneTest, TheFirstTapStartsTheGame) {
    LoadScene(
        R"({"objects": [{"name": "Start", "components": {"Quarlow.G7.FirstScene.FirstSceneTapToStart": {}}}]})");
    // Two frames without a touch must post nothing. Of the two taps that follow, the second must
    // add no further notification.
    Step(2);
    EXPECT_THAT(Posted(), ElementsAre());
    Tap(Vector2{10, 10});
    Tap(Vector2{10, 10});
    EXPECT_THAT(Posted(), ElementsAre("ended"));
}

TEST_F(OpeningSceneTest, TheGuideTurnsBackAtItsLimitsAndHoversBetweenThem) {
    LoadScene(R"({"objects": [{"name": "Player"}, {"name": "Guide", "components": {
      "Engine.Animator": {"controller": {"parameters": [{"name": "direction", "type": "Int"}]}},
      "Quarlow.G7.FirstScene.FirstSceneGuideFly": {"playerTransfrom": "/Player", "velocity": [0, 1, 0]}}}]})");
    // The guide stays at x 0, so each first number is how far it is to the right of the player.
    // The answer depends on the past: 0.2 gives -1 while it is turning back from 0.4, but 0 when
    // it comes from the other side. In the same way 0.1 gives 0 or 1. Seven frames of 0.02 seconds
    // at a velocity of 1 lift it by 0.14.
    Play(R"(
        for _, case in ipairs({{0.4, -1}, {0.2, -1}, {0.1, 0}, {0.25, 0}, {-0.1, 1}, {0.1, 1}, {0.2, 0}}) do
            find("Player").transform.position = Engine.Vector3(-case[1], 0, 0)
            wait(1)
            assert(find("Guide"):GetComponent("Animator"):GetInteger("direction") == case[2], case[1])
        end
        assert(near(find("Guide").transform.position.y, 0.14))
    )");
}

TEST_F(OpeningSceneTest, TheCameraRendersThroughItsDepthOfField) {
    // The shader is created under its full name before the scene loads, and the handle is held to
    // the end of the test. The check is on the depth mode requested from the camera, not on a
    // picture.
    const auto shader = Engine::Shader::Create("Quarlow/Post Processing/Depth Of Field");
    LoadScene(R"({"objects": [{"name": "Eye", "components": {"Engine.Camera": {}, "Quarlow.DepthOfField": {},
                                                            "Quarlow.G7.FirstScene.FirstScenePostProcessingSystem": {}}}]})");
    Step();
    EXPECT_EQ(Named("Eye").GetComponent<Engine::Camera>()->depthTextureMode, Engine::DepthTextureMode::Depth);
}

TEST_F(OpeningSceneTest, TheTuningPanelMapsItsSlidersOntoTheirRanges) {
    // The panel's own slider serves green, direction, fog, depth of field and bloom at once. Red
    // and blue are tied to another slider that is never moved, so those channels must keep their
    // value of 1.
    LoadScene(
        R"({"objects": [{"name": "Rain", "active": false}, {"name": "Other", "components": {"Engine.Slider": {}}},
      {"name": "Panel", "rotation": [20, 0, 0], "components": {
        "Engine.Light": {}, "Engine.ParticleSystem": {}, "Engine.Slider": {},
        "Quarlow.G7.FirstScene.FirstSceneForEdit": {
          "light": ".", "lightRedSlider": "/Other", "lightGreenSlider": ".", "lightBlueSlider": "/Other",
          "minLightColor": 51, "maxLightColor": 153, "lightDirectionSlider": ".", "maxLightYRotation": 90,
          "fogSlider": ".", "maxFogOffset": 10, "profile": {}, "depthOfFieldSlider": ".", "bloomSlider": ".",
          "effectButton": "Button", "effect": ".", "rainToggle": "Toggle", "rain": "/Rain"}},
       "children": [{"name": "Button", "components": {"Engine.Button": {}}},
                    {"name": "Toggle", "components": {"Engine.Toggle": {}}}]}]})");
    SceneObject& panel = Named("Panel");
    // Going to 1 first shows that each value is worked out afresh and not added to the last one.
    panel.GetComponent<Engine::Slider>()->SetValue(1);
    panel.GetComponent<Engine::Slider>()->SetValue(0.5F);
    Named("Toggle").GetComponent<Engine::Toggle>()->SetIsOn(true);

    // Halfway from 51 to 153 is 102, and 102 / 255 = 0.4. The direction turns to half of 90
    // degrees and keeps its tilt of 20. The fog gains half of its offset of 10, which makes 305;
    // adding up both slider values would have made 315.
    EXPECT_EQ(panel.GetComponent<Engine::Light>()->color, (Color{1, 0.4F, 1, 1}));
    EXPECT_LT((panel.GetTransform().EulerAngles() - Vector3{20, 45, 0}).Xy().Magnitude(), 0.01F);
    EXPECT_EQ(Engine::LightingSettings::Current().fogEndDistance, 305);
    EXPECT_TRUE(SceneObject::Find("Rain"));
}

} // namespace
} // namespace Quarlow::G7::FirstScene
