/*
 * Checks how the UI fits its window panel to displays of different shapes, and how its coordinate
 * queries allow for the parts left over. ScreenShapeTest starts the UI on each listed display and
 * compares bands, margins and panel; ScreenTest starts at 1920 by 1080 and changes the display
 * while the UI runs. A new size takes effect during the following steps, so a Step has to come
 * between SetDisplay and what is expected of it.
 */
#include "engine/scene/content/inline_content.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/system/stored_settings.h"
#include "engine/toolkit/canvas/canvas_scaler.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "ui/ui_test.h"

namespace {

using namespace Quarlow;
using Engine::RectTransform;
using Engine::Screen;
using UI::UIManager;

// A display and the layout expected on it. `band` and `margin` are in canvas units like
// `referenceHeight`, while `usable` is in pixels, so the two differ by the canvas scale.
struct Shape {
    const char* name;
    int width, height, safeWidth;
    /// In canvas units.
    int referenceHeight;
    float band, margin;
    /// The window panel, in pixels.
    Rect usable;
};

class ScreenShapeTest : public Testing::UITest, public testing::WithParamInterface<Shape> {
    // Runs before the UI starts, so the first layout is already made for this display.
    void SetScreen() override {
        Screen::SetDisplay(GetParam().width, GetParam().height, GetParam().safeWidth);
    }
};

TEST_P(ScreenShapeTest, BandsAndMarginsFrameThePanelAndATapHitsItsCorner) {
    const Shape& shape = GetParam();
    const auto size = [](std::string_view name) { return RectTransform::Of(*Find(name))->Rect().Size(); };
    EXPECT_EQ(UIManager::GetCanvasScalerY(), shape.referenceHeight);
    EXPECT_NEAR(size("upMargin").y, shape.band, 0.01);
    EXPECT_NEAR(size("downMargin").y, shape.band, 0.01);
    EXPECT_NEAR(size("leftMargin").x, shape.margin, 0.01);
    EXPECT_NEAR(size("rightMargin").x, shape.margin, 0.01);

    const Rect usable = UIManager::GetScreenSpaceRect(*RectTransform::Of(*panel));
    EXPECT_LT(Distance(usable.Min(), shape.usable.Min()), 0.5F) << usable.ToString();
    EXPECT_LT(Distance(usable.Max(), shape.usable.Max()), 0.5F) << usable.ToString();
    EXPECT_NEAR(UIManager::GetScreenEdgeHeight(), usable.y, 0.5);
    // Both side margins count against the full width: on Notched that is 160 / 2340.
    EXPECT_NEAR(UIManager::GetScreenEdgeWidthRatio(), 2 * usable.x / shape.width, 0.001);
    EXPECT_NEAR(UIManager::GetScreenWHRatio(), usable.width / usable.height, 0.002);
    // The width here includes the side margins but the height still excludes the bands.
    EXPECT_NEAR(UIManager::GetIncludeFringeScreenWHRatio(), shape.width / usable.height, 0.002);

    RegisterWindowTypes();
    // A 40 by 40 image fixed to the panel's upper right corner. Of the two taps, 2 pixels outside
    // and 2 pixels inside that corner, just the second may click it.
    RunLua(R"(watch(box("close", nil, 0, 0, 0, 0), "PointerClick")
              Quarlow.Lua.RectTransformStaticFunctions.SetAnchorAndOffset(close, 1, 1, 1, 1, -40, -40, 0, 0))");
    Tap(shape.usable.Max() + Vector2{2, 2});
    Tap(shape.usable.Max() - Vector2{2, 2});
    EXPECT_EQ(Heard(), "close.PointerClick");
}

// Tablet: 1536 pixels at 2048 wide make 1536 * 1920 / 2048 = 1440 units, which leaves (1440 -
// 1080) / 2 = 180 for each band, or 192 pixels. SmallNotched: (1560 - 1480) / 2 = 40 pixels at a
// scale of 720 / 1080 make a margin of 60. OddHeights: 1201 becomes 1202 units, so the panel
// starts at 61 * 1201 / 1202 = 60.95 pixels, while its bands measure 62.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenShapeTest,
    testing::Values(Shape{"Reference", 1920, 1080, 1919, 1080, 0, 0, {0, 0, 1920, 1080}},
                    Shape{"Tablet", 2048, 1536, 2048, 1440, 180, 0, {0, 192, 2048, 1152}},
                    Shape{"OddHeights", 1920, 1201, 1920, 1202, 62, 0, {0, 60.95F, 1920, 1079.1F}},
                    Shape{"Notched", 2340, 1080, 2180, 1080, 0, 80, {80, 0, 2180, 1080}},
                    Shape{"SmallNotched", 1560, 720, 1480, 1080, 0, 60, {40, 0, 1480, 720}}),
    [](const auto& info) { return info.param.name; });

using ScreenTest = Testing::UITest;

TEST_F(ScreenTest, ASizeChangeIsAnnouncedOnceBeforeTheCanvasFollowsAndOnceAfter) {
    // The listener gets the bands' share of the height, 2 * 192 / 1536 = 0.25, the margins' share
    // of the width, 0, and the panel's ratio, 2048 / 1152 = 16 / 9. Both callbacks record the
    // canvas height at their call: the first still sees the old 1080, the second the new 1440.
    RunLua(R"(
        function changed(...)
            near({0.25, 0, 16 / 9}, ...)
            table.insert(heard, "changed:" .. UI.GetCanvasScalerY())
        end
        UI.AddOnSceneResolutionChanged(changed)
        UI.SetLuaScreenPixelChangeDelegate(function() table.insert(heard, "laid:" .. UI.GetCanvasScalerY()) end))");
    Step();
    Screen::SetDisplay(2048, 1536, 2048);
    Step(3);
    EXPECT_EQ(Heard(), "changed:1080 laid:1440");

    RunLua("UI.RemoveOnSceneResolutionChanged(changed)");
    // 1024 * 1920 / 1280 = 1536 units. Just the remaining callback reports it.
    Screen::SetDisplay(1280, 1024, 1280);
    Step(3);
    EXPECT_EQ(Heard(), "laid:1536");

    // Without a scaler the size is never recorded.
    DestroyImmediate(UIManager::UIRoot()->GetComponent<Engine::CanvasScaler>());
    Screen::SetDisplay(1920, 1080, 1920);
    // Each of the two steps therefore takes the size for a new one and announces it again.
    Step(2);
    EXPECT_EQ(Heard(), "laid:1080 laid:1080");
}

TEST_F(ScreenTest, AResolutionListenerAddedTwiceLeavesOnceARemoval) {
    // The list holds a, b, a, and one removal takes out a single a. One call of each is then
    // expected.
    RunLua(R"(
        heard = {a = 0, b = 0}
        function a() heard.a = heard.a + 1 end
        function b() heard.b = heard.b + 1 end
        UI.AddOnSceneResolutionChanged(a)
        UI.AddOnSceneResolutionChanged(b)
        UI.AddOnSceneResolutionChanged(a)
        UI.RemoveOnSceneResolutionChanged(a))");
    Screen::SetDisplay(2048, 1536, 2048);
    Step(3);
    // The first removal takes the last a, the second finds none and must do no harm; b goes on and
    // reaches 2.
    RunLua(R"(
        assert(heard.a == 1 and heard.b == 1, heard.a .. " " .. heard.b)
        UI.RemoveOnSceneResolutionChanged(a)
        UI.RemoveOnSceneResolutionChanged(a))");
    Screen::SetDisplay(1280, 1024, 1280);
    Step(3);
    RunLua(R"(assert(heard.a == 1 and heard.b == 2, heard.a .. " " .. heard.b))");
}

TEST_F(ScreenTest, ThePlayerChoosesMarginsEvenWithoutANotch) {
    Engine::StoredSettings::SetInt("UISpecialShapedScreen", 30);
    // Percentages are clamped to 0 to 100, so -5 gives 0 and 250 gives 100. The panel's right edge
    // moves in by the same width, and 540 is half the panel's height of 1080.
    RunLua(R"(
        assert(UI.GetUISpecialShapedScreen() == 30)
        for percentage, width in pairs({[50] = 50, [-5] = 0, [250] = 100}) do
            UI.SetPanelSpecialShapedScreen(percentage)
            near({width, -width, 540}, UI.GetScreenEdgeWidth(), UI.GetUiRootPanelOffsetMax())
        end)");
}

TEST_F(ScreenTest, CoordinatesAllowForTheBands) {
    // At 4:3 this camera shows 8 by 6 world units, so the world point (4, 3) is the display's
    // upper right corner.
    Engine::ReadObject(R"({"components": {"Engine.Camera": {"orthographic": true, "orthographicSize": 3},
                                          "Quarlow.CameraTag": {"cameraName": "Main"}}})");
    Screen::SetDisplay(2048, 1536, 2048);
    Step(2);
    // Points are counted from the panel's lower edge: 1536 - 192 = 1344. The world rectangle
    // covers pixels 0 to 768 in height but is cut off at the panel's edge, leaving 192 to 768, a
    // height of 576. A name without a camera gives zeros. The badge's centre is at 60 units, or 64
    // pixels, plus the band of 192 in height, hence 256; from the panel's centre it is -960 + 60
    // and -540 + 60.
    RunLua(R"(
        near({2048, 1344}, UI.WorldToScreenPointInMargin("Main", 4, 3, 5))
        near({0, 192, 1024, 576}, select(2, UI.WorldToScreenRect("Main", -4, -3, 5, 4, 3)))
        near({0, 0.125, 0.5, 0.375}, select(2, UI.WorldToScreenRect01("Main", -4, -3, 5, 4, 3)))
        near({1, 1, 7}, UI.ScreenToViewportPointInMargin("Main", 2048, 1344, 7))
        near({0, 0, 0}, UI.ScreenToViewportPointInMargin("Other", 2048, 1344, 7))
        local found, x = UI.WorldToScreenRect("Other", -4, -3, 5, 4, 3)
        assert(found == false and x == 0)

        box("badge", nil, 0, 0, 120, 120)
        near({64, 256}, UI.GetLocalPointInScreenPos(badge))
        near({64, 256}, Quarlow.Lua.RectTransformStaticFunctions.GetScreenPosition(badge.transform))
        near({-900, -480}, UI.GetLocalPointInUiRootPanel(badge))
        near({-60, -60}, UI.ScreenPointToLocalPointInRectangle(badge, 0, 192))
        near({5, 6, 0}, UI.InverseTransformPoint(badge, UI.TransformPoint(badge, 5, 6, 0)))
        near({0.125}, UI.GetScreenSpaceRect01(badge.transform).y)
        assert(UI.RectangleContainsScreenPoint(badge, 5, 200) and not UI.RectangleContainsScreenPoint(badge, 5, 190))
        near({10 / 1080}, UI.GetRootLocalScale()))");
}

} // namespace
