/*
 * Loads Live2D figures into host objects through the Lua Figures functions and checks how they
 * look, move and answer presses. The fixture makes host F, and load leaves the figure's handle in
 * the Lua global hero, which later calls pass together with the host. With an asynchronous load,
 * tint, opacity and listeners can be given at once and show their effect after FinishLoads.
 * Presses are read back as "label:area" and colours from a screen capture.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen_capture.h"
#include "engine/scene/transform.h"
#include "ui/content/content_test.h"
#include "ui/figures/live2d_loader_behaviour.h"

namespace {

using namespace Quarlow;
using Engine::TouchPhase;
using UI::Live2D::Live2DLoaderBehaviour;

/// Screen points on a figure of scale 1.
constexpr Vector2 kBody{960, 400};
constexpr Vector2 kHeadOverBody{960, 700};
constexpr Vector2 kBag{1392, 540};
constexpr Vector2 kVeilOnly{400, 540};

class FigureTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        RunLua(R"(
            host("F")
            function load(async) hero = Figures.AddLive2D(F, "live2d/hero", "hero", 1, async) end
            function clip() return Quarlow.AnimationHelper.GetCurrentAnimatiionClipName(F:FindChild("Live2D/hero")) end
            function listen(label, hits)
                return Figures.AddPointerDownListener(F, hero, function(self, area, touch, window)
                    assert(touch.position.y > 0 and window.object:GetComponent("FigureDrawable"))
                    table.insert(heard, self.label .. ":" .. area)
                end, {label = label}, hits or 1)
            end)");
    }

    // Returns just what this tap caused, provided that earlier events have been read already.
    std::string Press(Vector2 point) {
        Tap(point);
        return Heard();
    }

    static Color32 PixelAt(Vector2 point) {
        return Engine::ScreenCapture::ReadPixels().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    static Live2DLoaderBehaviour& Loader() { return *Find("F")->GetComponent<Live2DLoaderBehaviour>(); }
};

TEST_F(FigureTest, SettingsWaitForTheModelAndShowInItsLayers) {
    LoadScene(R"({"objects": [{"name": "Backdrop", "components": {"Engine.Camera": {"cullingMask": []}}}]})");
    // While the load is pending the figure has a handle but no scene object. Its opacity already
    // reads 1, and its tint reads as four zeros.
    RunLua(R"(
        load(true)
        assert(Figures.GetLive2DSceneObject(F, hero) == nil and Figures.GetOpacity(F, hero) == 1)
        near({0, 0, 0, 0}, Figures.GetColotTint(F, hero))
        Figures.SetOpacity(F, hero, 0.5)
        Figures.SetColorTint(F, hero, 1, 0.4, 1, 1)
        Figures.PlayLive2DAnimation(F, hero, "Wave")
        Figures.SetLive2DAnimatorTrigger(F, hero, "Hit")
        Figures.EnableLookAtMouse(F, hero)
        Figures.DisableLookAtMouse(F, hero))");
    FinishLoads();
    // The numbers fit a body of full red under a head of full green, each layer blended by itself:
    // 255 * 0.5 gives 128 for the body, the head halves that to 64, and its own green is 255 * 0.4
    // * 0.5 = 51.
    EXPECT_NEAR(PixelAt(kBody).r, 128, 1);
    EXPECT_NEAR(PixelAt(kHeadOverBody).r, 64, 1);
    EXPECT_NEAR(PixelAt(kHeadOverBody).g, 51, 1);

    RunLua(R"(
        Figures.SetLive2DAnimatorBool(F, hero, "shy", true)
        Figures.SetLive2DAnimatorFloat(F, hero, "mood", 0.5)
        Figures.SetLive2DAnimatorInteger(F, hero, "pose", 3))");
    Step();
    // Wave was asked for before the load and is what plays now. The Hit sent here brings up the
    // hurt clip one step later.
    RunLua(R"(assert(clip() == "wave") Figures.SetLive2DAnimatorTrigger(F, hero, "Hit"))");
    Step();
    RunLua(R"(assert(clip() == "hurt"))");
}

// The figure on G gets hero + 1, so one count serves both hosts. G does not know hero and answers
// with opacity 1 and white even while F holds 0.25. After the release F does not know it either,
// and adding a listener gives 0.
TEST_F(FigureTest, HandlesAreSharedByAllHostsAndUnknownOnesGiveDefaults) {
    RunLua(R"(
        load(false) host("G")
        assert(Figures.AddLive2D(G, "live2d/hero", "hero", 0.5, false) == hero + 1)
        near({0.5}, G:FindChild("Live2D").transform.localScale.x)
        Figures.SetOpacity(F, hero, 0.25)
        assert(F:FindChild("Live2D"):GetComponent("UILive2D"):GetOpacity() == 0.25)
        assert(Figures.GetOpacity(G, hero) == 1)
        near({1, 1, 1, 1}, Figures.GetColotTint(G, hero))
        Figures.Release(F, hero)
        assert(listen("late") == 0))");
}

TEST_F(FigureTest, TheHostsColourTintsOncePerChange) {
    RunLua("load(false)");
    // The host's colour reaches the figure in the next step. It is not applied again while it
    // stays the same, or the red set afterwards would be blue after the second step.
    Loader().color = Color::Blue();
    Step();
    RunLua("near({0, 0, 1, 1}, Figures.GetColotTint(F, hero)) Figures.SetColorTint(F, hero, 1, 0, 0, 1)");
    Step();
    RunLua("near({1, 0, 0, 1}, Figures.GetColotTint(F, hero))");
}

TEST_F(FigureTest, ItLooksAtAHeldPointer) {
    RunLua("load(false) Figures.EnableLookAtMouse(F, hero)");
    const auto eyes = [] { return Find("Eyes")->GetTransform().LocalPosition(); };
    // Screen y grows upwards, so this corner is to the right of and below the middle: the eyes go
    // to positive x and negative y. Lifting the finger brings them back to rest.
    Touch(0, {1920, 0}, TouchPhase::Began);
    EXPECT_EQ(eyes(), (Vector3{0.2F, -0.1F, 0}));
    Touch(0, {1920, 0}, TouchPhase::Ended);
    EXPECT_EQ(eyes(), Vector3());

    RunLua("Figures.DisableLookAtMouse(F, hero)");
    Touch(0, {1920, 0}, TouchPhase::Began);
    EXPECT_EQ(eyes(), Vector3());
}

TEST_F(FigureTest, APressNamesItsHitArea) {
    RunLua(R"(
        load(true)
        assert(listen("a") == 1 and listen("dropped") == 2 and listen("b", 2) == 3)
        Figures.RemovePointerDownListener(F, hero, 2)
        Figures.SetRaycastHitsLength(F, hero, 0))");
    // Setting the hit length before the model is there logs an error and has no effect, as the
    // presses below still get through. The same call after the load silences the figure.
    EXPECT_TRUE(appLog.TakeError("UILive2D"));
    FinishLoads();
    EXPECT_EQ(Press(kBody), "a:body b:body");
    EXPECT_EQ(Press(kHeadOverBody), "a:head b:head");
    // The bag is part of what can be hit but has no area name, so the listeners are called with an
    // empty one. At the veil they are not called.
    EXPECT_EQ(Press(kBag), "a: b:");
    EXPECT_EQ(Press(kVeilOnly), "");

    RunLua("Figures.RemovePointerDownListener(F, hero, 1)");
    Find("Head")->SetActive(false);
    EXPECT_EQ(Press(kHeadOverBody), "b:body");
    RunLua("Figures.SetRaycastHitsLength(F, hero, 0)");
    EXPECT_EQ(Press(kBody), "");
}

TEST_F(FigureTest, ItIsHitInFrontOfItsCanvasAndBehindTheNext) {
    RunLua(R"(
        load(false) listen("a")
        watch(box("Behind", Inner, 0, 0, 1920, 1080), "PointerDown")
        watch(box("Before", Group:FindChild("Above"), 0, 0, 1920, 500), "PointerDown"))");
    Step(2);
    // Before covers y from 0 to 500 on the canvas above, so it takes the press at 400 but not the
    // one at 700, which reaches the figure. At (400, 540) the figure is not hit and the box behind
    // it answers.
    EXPECT_EQ(Press(kHeadOverBody), "a:head");
    EXPECT_EQ(Press(kVeilOnly), "Behind.PointerDown");
    EXPECT_EQ(Press(kBody), "Before.PointerDown");
}

TEST_F(FigureTest, SubscriptionsOutlastInactivity) {
    // Listener a is added while the host is active and b while it is not; both must be there once
    // it is active again.
    RunLua(R"(load(false) listen("a") F:SetActive(false) listen("b"))");
    Step(2);
    RunLua("F:SetActive(true)");
    Step(2);
    EXPECT_EQ(Press(kBody), "a:body b:body");
}

TEST_F(FigureTest, ARayCountsItsHitsWhileClicksAreEnabled) {
    const auto hero = RunLua<ContentHandle>("load(false) return hero");
    const Ray ray = UI::UIManager::UICamera()->ScreenPointToRay(kHeadOverBody);
    // Head and body both lie on this ray, so a length of 5 finds 2 hits, a length of 1 stops at
    // the first, and a negative length finds none.
    for (const auto& [length, hits] : {std::pair{1, 1}, {5, 2}, {-1, 0}}) {
        Loader().EnableClick(hero, length);
        EXPECT_EQ(Loader().GetClickInfo(hero, ray), hits);
    }
    Loader().EnableClick(hero, 1);
    Loader().DisableClick(hero);
    EXPECT_EQ(Loader().GetClickInfo(hero, ray), 0);
}

} // namespace
