/*
 * Builds small trees under root and checks what a screen point hits, what a group tells its
 * subtree, how fades end and which colours reach the screen. Hits names the objects under a point,
 * topmost first, so one string shows both coverage and order. Nest gives a graphic a canvas that
 * is hit on its own, and UseCamera moves the root canvas from overlay to a camera, so that the
 * same checks can run in several modes. Rectangles are x, y, width and height, with y growing
 * upwards.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen_capture.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/time.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/canvas_scaler.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/canvas/soft_mask.h"
#include "engine/toolkit/canvas/sorting_layers.h"
#include "platform/engine/toolkit/toolkit_test.h"
#include "support/allocation_counter.h"

namespace Testing {
namespace {

class CanvasTest : public ToolkitTest {
protected:
    // A fixture's constructor runs before its SetUp, so the layer names are in the package by
    // then.
    CanvasTest() { package.Write("app.json", R"({"sortingLayers": ["Windows", "Tips"]})"); }

    // Adds just the raycaster and finds a Canvas beside it, since the raycaster brings one along.
    // A canvas without a raycaster would not be hit.
    static Canvas& Nest(Graphic& graphic) {
        graphic.Owner().AddComponent<GraphicRaycaster>();
        return *graphic.Owner().GetComponent<Canvas>();
    }

    Camera& UseCamera() {
        Camera& camera = SceneObject::Create("Eye").AddComponent<Camera>();
        // Away from the origin and turned on two axes, so the checks do not pass merely because
        // the camera looks straight along an axis.
        camera.GetTransform().SetPosition({30, -20, 5});
        camera.GetTransform().SetEulerAngles({10, 40, 0});
        root->GetComponent<Canvas>()->SetWorldCamera(camera);
        root->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::Camera);
        return camera;
    }
};

TEST_F(CanvasTest, NestedCanvasesAreHitAlikeOnEveryScreenAndInEveryMode) {
    CanvasScaler& scaler = root->AddComponent<CanvasScaler>();
    UIImage& tip = Add(root, "tip", {});
    // A square of 100 units in the top right corner. It precedes the window in the hierarchy, so
    // only its sorting order of 1 puts it on top.
    tip.GetRectTransform().Place({1, 1}, {1, 1}, {-100, -100}, {0, 0});
    Nest(tip).overrideSorting = true;
    tip.Owner().GetComponent<Canvas>()->sortingOrder = 1;
    UIImage& window = Add(root, "window", {});
    window.GetRectTransform().Place({0.5, 0}, {1, 1});
    Nest(window);

    // A row holds the screen in pixels, the reference height for a width of 1920, the expected
    // canvas size in units and the expected side of the tip in pixels. On 1280 by 720 a unit is
    // 1280 / 1920 of a pixel, so 100 units make 66.67. On 2340 by 1080 the width would give a
    // scale of 1.22 and the height gives 1; the smaller counts, and the canvas widens to 2340
    // units.
    const struct {
        Vector2Int screen;
        float referenceHeight;
        Vector2 size;
        float tipPixels;
    } shapes[] = {{{1280, 720}, 1080, {1920, 1080}, 66.67F},
                  {{2048, 1536}, 1440, {1920, 1440}, 106.67F},
                  {{2340, 1080}, 1080, {2340, 1080}, 100}};
    const auto check = [&](const char* mode) {
        for (const auto& [screen, referenceHeight, size, tipPixels] : shapes) {
            SCOPED_TRACE(mode + screen.ToString());
            Screen::SetDisplay(screen.x, screen.y, screen.x);
            scaler.SetReferenceResolution({1920, referenceHeight});
            EXPECT_EQ(RectTransform::Of(*root)->Rect().Size(), size);
            const Vector2 corner = ToVector2(screen);
            // These two points lie half a pixel inside and half a pixel outside the tip's corner,
            // so an error of one pixel in the scale shows.
            EXPECT_EQ(Hits(corner - Vector2::One() * (tipPixels - 0.5F)), "tip window");
            EXPECT_EQ(Hits(corner - Vector2::One() * (tipPixels + 0.5F)), "window");
            // The window covers the right half, and this point lies half a pixel to the left of
            // it.
            EXPECT_EQ(Hits({corner.x / 2 - 0.5F, 10}), "");
            ExpectNear(InputDevice::ScreenPointOf(tip.Owner()), corner - Vector2::One() * tipPixels / 2,
                       0.1F);
        }
    };
    check("overlay");
    Camera& camera = UseCamera();
    check("perspective");
    camera.orthographic = true;
    check("orthographic");
}

/// Hits its own object twice, everywhere.
struct FigureRaycaster : Raycaster {
    static Description<FigureRaycaster> Describe() {
        return Declare<FigureRaycaster, Raycaster>("Test.Figure");
    }
    Ref<Camera> EventCamera() const override { return nullptr; }
    // Reports far before near whatever the point is, so their final order has to come from the
    // distance. Order 10 puts both between the raised canvas, at 20, and the root's own images.
    void Raycast(Vector2, std::vector<RaycastResult>& results) override {
        results.push_back({.object = Owner().FindChild("far"), .sortingOrder = 10, .distance = 2});
        results.push_back({.object = Owner().FindChild("near"), .sortingOrder = 10, .distance = 1});
    }
};

TEST_F(CanvasTest, HitsComeByLayerThenOrderThenHierarchyThenDistance) {
    const auto nest = [&](const char* name, const char* layer, int order) {
        UIImage& image = Add(root, name, {0, 0, 50, 50});
        Canvas& canvas = Nest(image);
        // Without this the canvas would sort with its parent, and the layer and order set below
        // would not count.
        canvas.overrideSorting = true;
        canvas.SetSortingLayerName(layer);
        canvas.sortingOrder = order;
        return image.OwnerRef();
    };
    // The layer outweighs the order. "Other" is not in app.json and ranks after the listed layers,
    // so it is on top even with -5, while windows stays below tips despite its 900.
    nest("unlisted", "Other", -5);
    nest("tips", "Tips", 0);
    const Ref<SceneObject> windows = nest("windows", "Windows", 900);
    nest("raised", "Default", 20);
    Add(root, "first", {0, 0, 50, 50});
    UIImage& second = Add(root, "second", {0, 0, 50, 50});
    // This canvas does not override sorting, so its -1 has no effect. It sorts with windows and
    // lies above it as its child.
    Nest(Add(windows, "inherits", {0, 0, 50, 50})).sortingOrder = -1;
    ReadObject(R"({"children": [{"name": "far"}, {"name": "near"}]})")->AddComponent<FigureRaycaster>();

    EXPECT_EQ(Hits({5, 5}), "unlisted tips inherits windows raised near far second first");
    // Later siblings lie on top, so the first place puts second below first.
    second.Owner().SetSiblingIndex(0);
    EXPECT_THAT(Hits({5, 5}), testing::EndsWith("first second"));
}

class SortingLayersTest : public ToolkitTest {
protected:
    SortingLayersTest() {
        package.Write("app.json", R"({"sortingLayers": ["Windows", "Tips", "Default", "Windows", "Tips"]})");
    }
};

TEST_F(SortingLayersTest, EachNameKeepsItsFirstPlace) {
    // Default is 0, and its mention in the list uses up no number. The other entries count from 1:
    // Windows 1, Tips 2, and 3 and 4 for the repeats, which a lookup by name does not return.
    // "Other" is not listed, so it gets 5 when first asked for and keeps it, and "More" gets 6.
    const std::pair<std::string_view, int> ids[] = {{"", 0},      {"Default", 0}, {"Windows", 1}, {"Tips", 2},
                                                    {"Other", 5}, {"More", 6},    {"Other", 5}};
    for (const auto& [name, id] : ids) {
        EXPECT_EQ(SortingLayers::Id(name), id) << name;
    }
    EXPECT_EQ(SortingLayers::Name(3), "Windows") << "a name listed twice keeps its second place unused";
    EXPECT_EQ(SortingLayers::Name(6), "More");
    // A number not yet given out has an empty name.
    EXPECT_EQ(SortingLayers::Name(7), "");
}

TEST_F(CanvasTest, AChainOfAnyDepthIsLaidOutAndHit) {
    // Each fills its parent, and a canvas of its own sorts the last.
    constexpr int kDepth = 100'000;
    SceneObject* below = root.Get();
    for (int i = 0; i < kDepth; ++i) {
        below = &SceneObject::CreateChild(*below, std::to_string(i), &TypeOf<RectTransform>());
        RectTransform::Of(*below)->Place({0, 0}, {1, 1});
    }
    Nest(below->AddComponent<UIImage>()).sortingOrder = 2;

    Screen::SetDisplay(640, 480, 640);
    FrameLoop::RunFrame(0.02);
    EXPECT_EQ(RectTransform::Of(*below)->Rect().Size(), Vector2(640, 480));
    // Only the last object has a graphic, so it is the single hit. Its name is its index, 99999.
    EXPECT_EQ(Hits({5, 5}), std::to_string(kDepth - 1));
}

TEST_F(CanvasTest, EveryChangeShowsInTheNextHitTest) {
    UIImage& panel = Add(root, "panel", {100, 100, 200, 200});
    UIImage& icon = Add(panel.OwnerRef(), "icon", {150, 0, 100, 100});
    // The panel covers 100 to 300 on both axes. The icon starts at 150 within it, so it covers 250
    // to 350 across and 100 to 200 up. The first point lies on both, the second only on the part
    // of the icon beyond the panel.
    const Vector2 inside{260, 110};
    const Vector2 overhang{340, 110};
    const auto expectWhileChanged = [&](const std::function<void(bool)>& change, Vector2 point,
                                        const char* hits) {
        // This hit test comes before the change, so anything it may have kept has to be renewed
        // for the next one. The change is then undone and the first answer must return.
        const std::string before = Hits(point);
        change(true);
        EXPECT_EQ(Hits(point), hits);
        change(false);
        EXPECT_EQ(Hits(point), before);
    };
    EXPECT_EQ(Hits(inside), "icon panel");
    expectWhileChanged([&](bool on) { icon.raycastTarget = !on; }, inside, "panel");
    expectWhileChanged([&](bool on) { panel.SetEnabled(!on); }, inside, "icon");
    expectWhileChanged([&](bool on) { panel.Owner().SetActive(!on); }, inside, "");
    // The icon moves with its parent to 350 and leaves the point, while the panel, now from 200 to
    // 400, still covers it.
    expectWhileChanged(
        [&](bool on) {
            panel.GetTransform().Translate({on ? 100.0F : -100, 0});
        },
        inside, "panel");
    expectWhileChanged(
        [&](bool on) {
            icon.GetRectTransform().SetSizeDelta({on ? 10.0F : 100, 100});
        },
        inside, "panel");
    expectWhileChanged([&](bool on) { root->GetComponent<Canvas>()->SetEnabled(!on); }, inside, "");
    // The mask clips the icon to the panel, which ends at 300, so the overhang at 340 is no longer
    // hit.
    expectWhileChanged([&](bool on) { panel.Owner().GetOrAddComponent<SoftMask>().SetEnabled(on); }, overhang,
                       "");

    // In this case and the next the point lies outside both old rectangles, so an answer from old
    // bounds would miss the icon.
    expectWhileChanged(
        [&](bool on) {
            icon.GetTransform().Translate({0, on ? 500.0F : -500});
        },
        {260, 610}, "icon");
    expectWhileChanged(
        [&](bool on) {
            icon.GetRectTransform().SetSizeDelta({100, on ? 900.0F : 100});
        },
        {260, 500}, "icon");

    CanvasGroup& outer = panel.Owner().AddComponent<CanvasGroup>();
    outer.SetBlocksRaycasts(false);
    EXPECT_EQ(Hits(inside), "");
    // The icon's own group lifts it out of the panel's, so it is hit although the panel is not.
    expectWhileChanged(
        [&](bool on) { icon.Owner().GetOrAddComponent<CanvasGroup>().SetIgnoresParentGroups(on); }, inside,
        "icon");
    DestroyImmediate(outer);

    // The icon now belongs to a canvas that has no raycaster, so the root's raycaster passes over
    // it.
    Canvas& withoutRaycaster = icon.Owner().AddComponent<Canvas>();
    EXPECT_EQ(Hits(inside), "panel");
    DestroyImmediate(withoutRaycaster);
    // Destroys only the image, not its object, so the icon below it stays and is hit.
    DestroyImmediate(panel);
    EXPECT_EQ(Hits(inside), "icon");
}

TEST_F(CanvasTest, AHitTestAllocatesNothingEvenAfterAChange) {
    UseCamera();
    UIImage& moving = Add(root, "a", {0, 0, 50, 50});
    Add(root, "b", {0, 0, 50, 50});
    std::vector<RaycastResult> results;
    // The first call lets the list and any other buffers grow. What follows has to make do with
    // them, even after a move and a change of order.
    Raycaster::RaycastAll({25, 25}, results);
    moving.GetRectTransform().SetOffsetMin({5, 5});
    moving.Owner().SetSiblingIndex(1);

    const AllocationCounter allocations;
    Raycaster::RaycastAll({25, 25}, results);
    EXPECT_EQ(allocations.Count(), 0U);
    // Two hits and not four: the call replaces the contents of the list.
    EXPECT_EQ(results.size(), 2U);
}

struct GroupWatcher : Component, CanvasGroupListener {
    static Description<GroupWatcher> Describe() {
        return Declare<GroupWatcher, Component>("Test.GroupWatcher");
    }
    // Asks for the state in force at the moment of the call, so the string shows that the change
    // has already taken effect when the listener hears of it.
    void OnCanvasGroupChanged() override { seen += CanvasGroup::AllowInteraction(Owner()) ? '+' : '-'; }
    std::string seen;
};

TEST_F(CanvasTest, AGroupTellsItsSubtreeOfEachRealChange) {
    const Ref<SceneObject> panel = Add(root, "panel", {}).OwnerRef();
    CanvasGroup& group = panel->AddComponent<CanvasGroup>();
    GroupWatcher& watcher =
        Add(Add(panel, "row", {}).OwnerRef(), "item", {}).Owner().AddComponent<GroupWatcher>();

    // The six signs belong to the first call, switching the group off and on, leaving the panel,
    // coming back, and the group's destruction. The second call changes nothing and adds no sign.
    group.SetInteractable(false);
    group.SetInteractable(false);
    group.SetEnabled(false);
    group.SetEnabled(true);
    watcher.Owner().SetParent(root);
    watcher.Owner().SetParent(panel);
    DestroyImmediate(group);
    EXPECT_EQ(watcher.seen, "-+-+-+");
}

TEST_F(CanvasTest, CrossFadesRunInUnscaledTimeAndEndWhenHidden) {
    Time::SetTimeScale(0);
    UIImage& image = Add(root, "image", {});
    // A step counts 0.02 seconds here although the time scale is 0. Two steps are 40% of the way
    // from white to black, which gives 0.6, and three more complete the 0.1 seconds.
    image.CrossFadeColor(Color::Black(), 0.1F);
    Step(2);
    EXPECT_EQ(image.Tint(), (Color{0.6F, 0.6F, 0.6F}));
    Step(3);
    EXPECT_EQ(image.Tint(), Color::Black());

    image.CrossFadeAlpha(0, 10);
    // Hiding the image ends the fade of 10 seconds at its target: the black tint gets alpha 0. The
    // image's own color is separate and stays white.
    image.Owner().SetActive(false);
    EXPECT_EQ(image.Tint(), Color::Clear());
    EXPECT_EQ(image.color, Color::White());
}

TEST_F(CanvasTest, GraphicsAppearInScreenCaptures) {
    constexpr Color32 kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    // One unit is one pixel here. The images fill rows 10 pixels high, and the top row stays empty
    // but for the faded image.
    Screen::SetDisplay(40, 50, 40);
    const auto texture = MakeAsset<Texture2D>(2, 1);
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color::Green());

    UIImage& bar = Add(root, "bar", {0, 0, 40, 10});
    bar.overrideSprite = MakeAsset<Sprite>(texture);
    bar.type = ImageType::Filled;
    // Shows 30 of the 40 pixels: red up to 20, green up to 30, then black.
    bar.SetFillAmount(0.75F);
    Graphic& mask = Add<Graphic>(root, "mask", {0, 10, 30, 10});
    mask.Owner().AddComponent<SoftMask>();
    RawImage& raw = Add<RawImage>(mask.OwnerRef(), "raw", {0, 0, 40, 10});
    raw.texture = texture;
    // The negative width mirrors the texture, so green comes first. The mask, 30 wide, cuts off
    // the last 10 pixels of red.
    raw.uvRect = {1, 0, -1, 1};
    UIImage& frame = Add(root, "frame", {0, 20, 40, 10});
    frame.sprite = MakeAsset<Sprite>(texture);
    // The left border is one texel and is not stretched: column 0 is red, and the rest is green.
    frame.sprite->border = {1, 0, 0, 0};
    frame.type = ImageType::Sliced;
    UIImage& raised = Add(root, "raised", {0, 30, 20, 10});
    raised.color = Color::Blue();
    // The next image is added later and would cover this one, so the blue pixel depends on the
    // sorting order.
    Nest(raised).overrideSorting = true;
    raised.Owner().GetComponent<Canvas>()->sortingOrder = 1;
    Add(root, "covered", {0, 30, 40, 10}).CrossFadeColor(Color::Red(), 0);
    // Lies over the whole screen as the last image, so the expected colours also show that alpha 0
    // draws nothing.
    Add(root, "faded", {0, 0, 40, 50}).Owner().AddComponent<CanvasGroup>().SetAlpha(0);

    const std::pair<Vector2Int, Color32> expected[] = {
        {{18, 5}, kRed},   {{28, 5}, kGreen},  {{32, 5}, kBlack}, {{5, 15}, kGreen},
        {{25, 15}, kRed},  {{35, 15}, kBlack}, {{0, 25}, kRed},   {{2, 25}, kGreen},
        {{10, 35}, kBlue}, {{30, 35}, kRed},   {{20, 45}, kBlack}};
    const auto check = [&](const char* mode) {
        Step();
        const Image screen = ScreenCapture::ReadPixels();
        for (const auto& [pixel, color] : expected) {
            EXPECT_EQ(screen.At(pixel.x, pixel.y), color) << mode << pixel.ToString();
        }
    };
    check("overlay");
    Camera& camera = UseCamera();
    check("camera");
    // With an empty mask the camera draws no layer, so the canvas it shows goes too, and the red
    // pixel turns black.
    camera.cullingMask = {};
    Step();
    EXPECT_EQ(ScreenCapture::ReadPixels().At(18, 5), kBlack);
}

TEST_F(CanvasTest, ScriptsReachRawImagesAndKeyCodes) {
    // The test reads the component through this reference after the script has written to it, so
    // both must reach the same object.
    const RawImage& raw = Add<RawImage>(root, "raw", {0, 0, 40, 10});
    Lua().SetGlobal("texture", MakeAsset<Texture2D>(8, 8));
    RunLua(R"(
        local raw = Engine.SceneObject.Find("raw"):GetComponent("RawImage")
        raw.texture, raw.uvRect, raw.color = texture, Engine.Rect(0, 0, 0.5, 1), Engine.Color(1, 0, 0, 1)
        assert(raw.texture == texture and raw.raycastTarget and raw.transform.rect.width == 40)
        assert(Engine.KeyCode.Escape == 27 and Engine.KeyCode.D == ("d"):byte())
    )");
    EXPECT_EQ(raw.texture->Width(), 8);
    EXPECT_EQ(raw.uvRect.width, 0.5F);
}

} // namespace
} // namespace Testing
