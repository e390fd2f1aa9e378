/*
 * Exercises small client parts through Lua and stepped frames: the backdrop behind windows, the
 * passing of animated values to a time effect, a frame rate meter and a recursive component
 * search. The objects are built from JSON, so the components start from the listed fields alone.
 * Frame times matter throughout: the backdrop tells windows apart by the frame in which they open
 * and close, and the meter's figures follow from the exact times passed to RunFrame.
 */
#include "app/cameras/int_id.h"
#include "app/extras/scene_object_helper.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/toolkit/text/text.h"
#include "render/post/post_processing_config.h"
#include "render/post/time_skill.h"
#include "support/client/client_test.h"

namespace Quarlow {
namespace {

using Engine::ReadObject;

Ref<SceneObject> MainCamera() {
    return ReadObject(
        R"({"components": {"Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "Main"}}})");
}

class UIBackTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        panel = StartUI()->Parent()->FindChild("UIModalBackPanel");
        // The null in front of "Wheel" makes the spin cope with an empty entry and still reach the
        // one after it.
        back = ReadObject(
            R"({"name": "Back", "children": [{"name": "Wheel", "rotation": [30, 0, 0]}], "components": {
            "Quarlow.UIBackSwitch": {"rotateTransformList": [null, "Wheel"], "angleSpeed": 100},
            "Engine.Animator": {"controller": {
                "parameters": [{"name": "Appear", "type": "Trigger"}, {"name": "Switch", "type": "Trigger"},
                               {"name": "Close", "type": "Trigger"}, {"name": "ColorFade", "type": "Trigger"},
                               {"name": "Color", "type": "Int"}],
                "layers": [{"states": [{"name": "Idle"}]}]}}}})");
        // The calls ahead of Init find no backdrop yet. They must not raise, and they must not
        // count as an open window, or the first window of a test would set Switch.
        RunLua(R"(
            Back = Quarlow.UIBackManager
            Back.SetUIBackActive(true) Back.SwitchToNext() Back.SetUIModalBackColor(1) Back.SetState(1)
            Back.Init(Engine.SceneObject.Find("Back"), 2, 3, 4))");
    }

    /// Whether it shows, and the parameters that are set.
    std::string After(std::string_view script) {
        // The script runs within one frame, so several calls in one script show what happens when
        // windows change without a frame between them.
        RunLua(script);
        EXPECT_EQ(panel->ActiveSelf(), back->ActiveSelf());
        std::string state = back->ActiveSelf() ? "shown" : "hidden";
        for (const auto& parameter : back->GetComponent<Engine::Animator>()->Parameters()) {
            state += parameter.value != 0 ? ' ' + parameter.name : "";
        }
        return state;
    }

    Ref<SceneObject> panel;
    Ref<SceneObject> back;
};

TEST_F(UIBackTest, OnlyAWindowThatReplacesAnotherPlaysTheSwitch) {
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_EQ(back->GetTransform().LocalScale(), Vector3(2, 3, 4));
    EXPECT_EQ(After("Back.SetUIBackActive(true) Back.SetUIModalBackColor(3)"), "shown Appear Color");
    EXPECT_EQ(After("Back.SetUIBackActive(true)"), "shown Appear Switch Color");
    EXPECT_EQ(After("Back.SetUIBackActive(false)"), "hidden");
    // This frame makes the next window a fresh one, which sets Appear alone. In the last case the
    // close and the open share a frame, so that counts as a replacement and sets Switch too, even
    // after a doubled close.
    Step();
    EXPECT_EQ(After("Back.SetUIBackActive(true)"), "shown Appear");
    EXPECT_EQ(After("Back.SetUIBackActive(false) Back.SetUIBackActive(false) Back.SetUIBackActive(true)"),
              "shown Appear Switch");
}

TEST_F(UIBackTest, ItSpinsInPlaceOfTheMainCamera) {
    const Ref<SceneObject> camera = MainCamera();
    // Opens are not counted: a single close below undoes both and brings the camera back.
    RunLua("Back.SetUIBackActive(true) Back.SetUIBackActive(true)");
    EXPECT_FALSE(camera->ActiveSelf());
    Step(10);
    RunLua("Back.SetUIBackActive(false)");
    EXPECT_TRUE(camera->ActiveSelf());
    // Ten frames of 0.02 s at 100 degrees per second turn the wheel by 20 degrees. These further
    // ten pass while it is hidden and must add nothing, or y would be 40. The tilt of 30 about x
    // stays.
    Step(10);

    const Vector3 angles = back->FindChild("Wheel")->GetTransform().EulerAngles();
    EXPECT_NEAR(angles.x, 30, 0.01);
    EXPECT_NEAR(angles.y, 20, 0.01);
}

using SmallToolsTest = Testing::ClientTest;

TEST_F(SmallToolsTest, AnimatedValuesReachTheTimeSkillOnceThereIsOne) {
    const Ref<SceneObject> camera = ReadObject(R"({"components": {"Engine.Camera": {},
        "Quarlow.CheckTimeSkillAnimation": {"useInverColor": true, "contrast": 5, "colorFilter": [1, 0, 0]}}})");
    // The component has to get through a frame without a configuration, and then through one with
    // a configuration but no effect, before it finds its target.
    Step();
    PostProcessingConfig& config = camera->AddComponent<PostProcessingConfig>();
    Step();
    const Ref<TimeSkill> effect = config.AddPostProcessing(PostProcessingType::TimeSkill).As<TimeSkill>();
    EXPECT_TRUE(engineLog.TakeError("no shader"));
    // The component's JSON does not set this value, and the step must leave it at 2 while the
    // listed ones are copied over.
    effect->postExposure = 2;
    Step();

    EXPECT_TRUE(effect->useInverColor);
    EXPECT_EQ(effect->contrast, 5);
    EXPECT_EQ(effect->colorFilter, Color(1, 0, 0, 1));
    EXPECT_EQ(effect->postExposure, 2);
}

TEST_F(SmallToolsTest, TheMeterShowsTheLastWindowAndTheMainCamera) {
    const Ref<Engine::Text> text =
        ReadObject(
            R"({"components": {"Engine.Text": {"text": "?"}, "Quarlow.FrameRate": {"timeInterval": 0.1}}})")
            ->GetComponent<Engine::Text>();
    const Ref<SceneObject> textless = ReadObject(R"({"components": {"Quarlow.FrameRate": {}}})");
    const auto after = [text](double frameTime) {
        Engine::FrameLoop::RunFrame(frameTime);
        return text->GetText();
    };
    // With game time standing still, the rates below can only come from unscaled frame time.
    Time::SetTimeScale(0);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(after(0.05), "0 20\r\n0 ");
    EXPECT_EQ(textless->Components().size(), 1U);

    const Ref<SceneObject> camera = MainCamera();
    // A frame of zero length keeps the last rate of 20 instead of dividing by zero. The second
    // line ends with the state of the main camera, blank as long as there is none.
    EXPECT_EQ(after(0), "0 20\r\n0 True");
    camera->GetComponent<Engine::Camera>()->SetEnabled(false);
    EXPECT_EQ(after(1.0 / 32), "0 32\r\n0 False");
    camera->SetActive(false);
    // The window closes here, as 0.05 + 0.03125 + 0.025 s passes the interval of 0.1. Its rates
    // were 20, 32 and 40: the lowest is 20, and the mean is 92 / 3 = 30.66667, so the zero frame
    // is not counted.
    EXPECT_EQ(after(0.025), "20 40\r\n30.66667 false");
    // A new window has 0.0625 s so far, so the old figures stay and just the current rate changes.
    // The next frame brings it to 0.125 s and replaces them with 16.
    EXPECT_EQ(after(0.0625), "20 16\r\n30.66667 false");
    EXPECT_EQ(after(0.0625), "16 16\r\n16 false");
}

TEST_F(SmallToolsTest, TheWalkCollectsOneComponentOfEachObject) {
    const Ref<SceneObject> root =
        ReadObject(R"({"name": "A", "components": {"Quarlow.IntID": [{}, {}]}, "children": [
        {"active": false, "children": [{"name": "B", "components": {"Quarlow.IntID": {}}}]},
        {"name": "C", "components": {"Quarlow.IntID": {}}}]})");
    std::string names;
    // A has two components and is listed once. B is found below an inactive object without a
    // component, and comes before C, so the walk goes depth first.
    for (const auto id : Tools::SceneObjectHelper::GetComponentsInChildrenRecursively<IntID>(root)) {
        names += id->Name();
    }
    EXPECT_EQ(names, "ABC");
}

} // namespace
} // namespace Quarlow
