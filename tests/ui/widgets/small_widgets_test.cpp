/*
 * Runs small widgets in scenes built from JSON, driving them from Lua or C++ and reading the
 * components they change. The cases share nothing but the fixture, and build their own objects.
 * Some changes show after frames are stepped, so the place of each Step matters: where none stands
 * between a call and its check, the effect has to be immediate. Where bundles are loaded, the
 * checks also demand that they are released again.
 */
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particle_system_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/scene/system/screen.h"
#include "render/post/post_processing_config.h"
#include "ui/content/image_loader.h"
#include "ui/widgets/blur_switches.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/timer_widgets.h"
#include "ui/widgets/widget_test.h"

namespace {

using namespace Quarlow;
using Engine::RectTransform;
using Engine::UIImage;
using SmallWidgetsTest = Testing::WidgetTest;

TEST_F(SmallWidgetsTest, AnImageLoaderHoldsOneSpriteAtATime) {
    StartLoader({{"icons", {{"sword.sprite.json", "{}"}, {"shield.sprite.json", "{}"}}}});
    const Ref<SceneObject> icon =
        Add(R"({"name": "Icon", "active": false, "components": {"Engine.UIImage": {}}})");
    const auto shown = [image = Get<UIImage>("Icon")] { return image->sprite ? image->sprite->Name() : ""; };
    RunLua(R"(icon = find("Icon")
              UI.SetImage(nil, "icons", "sword")
              UI.SetImage(icon, "icons", "shield")
              UI.SetImage(icon, "icons", "sword"))");
    EXPECT_EQ(shown(), "");
    // An inactive icon shows nothing yet; activation brings up the later of the two requests
    // without a frame being stepped in between.
    icon->SetActive(true);
    EXPECT_EQ(shown(), "sword");
    RunLua(R"(UI.SetImage(icon, "icons", "sword") UI.SetImage(icon, "icons", ""))");
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(AllBundlesReleased());

    const auto loader = Get<ImageLoader>("Icon");
    loader->SetImageSprite("icons", "sword");
    // Two requests in a row compete: the first sprite to appear has to be shield, so the sword
    // that it replaced must not show.
    loader->SetImageSprite("icons", "shield");
    ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }));
    EXPECT_EQ(shown(), "shield");
    loader->SetImageSprite("icons", "sword");
    // The icon goes while its last request may still be loading, and the bundle must be released
    // all the same.
    Engine::Destroy(icon);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(SmallWidgetsTest, HidingAndShowingTwiceIsAsOnce) {
    StartLoader({{"ui/materials.assetbundle", {{"HiddenUI.material.json", "{}"}}}});
    Add(R"({"name": "Hud", "components": {"Engine.UIImage": {"material": {}}}, "children": [
        {"name": "Sparks", "active": false, "components": {"Engine.ParticleSystemRenderer": {"material": {}}}},
        {"name": "Doomed", "components": {"Engine.Text": {}}}]})");
    const auto image = Get<UIImage>("Hud");
    const auto sparks = Get<Engine::Renderer>("Hud/Sparks");
    // Both materials are taken before hiding, so that showing can be checked to restore the same
    // ones. Sparks is inactive and is covered too.
    const auto materials = [&] { return std::pair(image->material.Weak(), sparks->SharedMaterial()); };
    const auto before = materials();

    // The second hide must not remember HiddenUI as the material to restore.
    RunLua(R"(GM, hud = Quarlow.G7.UI.GMUIControl, find("Hud") GM.HideUI(hud) GM.HideUI(hud))");
    Engine::Destroy(panel->FindChild("Hud/Doomed"));
    Step(5);
    EXPECT_EQ(image->material->Name(), "HiddenUI");
    EXPECT_EQ(sparks->SharedMaterial()->Name(), "HiddenUI");
    RunLua("GM.ShowUI(hud) GM.ShowUI(hud)");
    EXPECT_EQ(materials(), before);
    // Two nulls would also compare equal, so this proves that there were materials to restore.
    EXPECT_TRUE(before.first && before.second);
    EXPECT_TRUE(AllBundlesReleased());
}

template <class Switch>
void ExpectBlurWhileAnyRuns(SceneObject& camera, PostProcessingType type) {
    auto& chain = camera.AddComponent<PostProcessingConfig>();
    chain.AddPostProcessing(type);
    // The effect starts out disabled, so the Enable seen below has to come from the switches.
    chain.DisablePostProcessing(type);
    auto& first = SceneObject::Create().AddComponent<Switch>();
    auto& second = SceneObject::Create().AddComponent<Switch>();
    // Disabling a component and destroying its object both count as a switch going: after the
    // first, one still runs; after the second, none does.
    first.SetEnabled(false);
    EXPECT_EQ(chain.GetPostProcessingState(type), PostProcessingState::Enable);
    Engine::DestroyImmediate(second.OwnerRef());
    EXPECT_EQ(chain.GetPostProcessingState(type), PostProcessingState::Disable);
}

TEST_F(SmallWidgetsTest, ABlurStaysOnUntilItsLastSwitchGoes) {
    const std::array shaders{Engine::Shader::Create("Quarlow/Post Processing/Gaussian Blur"),
                             Engine::Shader::Create("Quarlow/Post Processing/Blur By Stencil")};
    const auto main =
        Add(R"({"components": {"Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "Main"}}})");
    ExpectBlurWhileAnyRuns<UISceneBlurSwitch>(*main, PostProcessingType::GaussianBlur);
    ExpectBlurWhileAnyRuns<G7::UI::UIBackBlurSwitch>(*Find("UICamera"), PostProcessingType::BlurByStencil);
}

TEST_F(SmallWidgetsTest, ParticlesGrowOnlyOnWideScreens) {
    // 2400 by 1080 is 1.25 times as wide as 16:9, so size 4 becomes 5 and length scale 2 becomes
    // 2.5; 1440 by 1080 is narrower than 16:9 and leaves both as they were.
    for (const auto& [width, factor] : {std::pair(2400, 1.25F), std::pair(1440, 1.0F)}) {
        Engine::Screen::SetDisplay(width, 1080, width);
        const auto effect =
            Add(R"({"components": {"Quarlow.G7.UI.AdaptationParticlesToScreen": {}}, "children": [
            {"components": {"Engine.ParticleSystem": {"startSize": 4}, "Engine.ParticleSystemRenderer": {}}}]})");
        Step();
        EXPECT_FLOAT_EQ(effect->GetComponentInChildren<Engine::ParticleSystem>()->startSize, 4 * factor);
        EXPECT_FLOAT_EQ(effect->GetComponentInChildren<Engine::ParticleSystemRenderer>()->lengthScale,
                        2 * factor);
    }
}

TEST_F(SmallWidgetsTest, TimersEndTheirComponentOrTheirObject) {
    const auto doomed = Add(R"({"components": {"Quarlow.G7.Widgets.TimerDestroy": {"totalTime": 0.19}}})");
    const auto wheel = Add(R"({"rotation": [0, 90, 0], "components": {"Quarlow.G7.Widgets.TimerRotate":
        {"totalTime": 0.19, "angleSpeed": 100, "axis": [0, 0, 2], "space": "Self"}}})");
    const auto stopped = Engine::Instantiate(*wheel, panel);
    // Deactivating ends the rotation early: nine frames later its component is gone, while the
    // doomed object with the same total time is still there.
    stopped->SetActive(false);
    Step(9);
    EXPECT_TRUE(doomed);
    EXPECT_FALSE(stopped->GetComponent<G7::Widgets::TimerRotate>());
    Step(5);
    EXPECT_FALSE(doomed);
    // 20 degrees at 100 a second take 0.2 seconds, just over the total time of 0.19, so the last
    // frame turns in full. The axis of length 2 does not double the angle.
    EXPECT_LT(Quaternion::Angle(wheel->GetTransform().LocalRotation(), Quaternion::FromEuler(0, 90, 20)),
              0.1F);
}

TEST_F(SmallWidgetsTest, TheLoadingBarFollowsItsProgress) {
    Add(R"({"name": "Track", "components": {"Engine.UIImage": {}, "Quarlow.ProgressBar": {"size": 0.25, "bar": {}}},
            "children": [{"name": "__bar", "components": {"Engine.UIImage": {}}}]})");
    const auto filling = Get<RectTransform>("Track/__bar");
    Step();
    EXPECT_EQ(filling->SizeDelta(), (Vector2{25, 100}));
    EXPECT_TRUE(Get<UIImage>("Track/__bar")->sprite);
    // The field is written directly, so the bar follows at the next frame; 1.5 is held to the full
    // width of 100.
    Get<ProgressBar>("Track")->size = 1.5F;
    Step();
    EXPECT_EQ(filling->SizeDelta(), (Vector2{100, 100}));
}

TEST_F(SmallWidgetsTest, ATwoValueBarClampsAndFollowsItsSize) {
    Add(R"({"name": "Health", "components": {
            "Quarlow.UI.UIWrap.TwoValueProgressBar": {"first": ".", "firstValue": 0.5},
            "Quarlow.UI.UIWrap.TwoValueProgressBarChild": {"mask": "Mask", "image": "Mask/Fill"}},
        "children": [{"name": "Mask", "components": {"Engine.SoftMask": {}},
                      "children": [{"name": "Fill", "components": {"Engine.UIImage": {}}}]}]})");
    const auto mask = Get<RectTransform>("Health/Mask");
    Step();
    // The bar has run once at its old size, so the next frame must notice the new one. Half of 300
    // makes the mask 150 wide, while the fill keeps the full 300: it is cut, not squeezed.
    Get<RectTransform>("Health")->SetSizeDelta({300, 20});
    Step();
    EXPECT_EQ(mask->OffsetMax(), (Vector2{150, 20}));
    EXPECT_EQ(Get<RectTransform>("Health/Mask/Fill")->OffsetMax(), (Vector2{300, 20}));
    // The values are held to the range 0 to 1, so -0.2 reads back as 0 and 1.5 as 1, and the mask
    // narrows without a frame being stepped.
    RunLua(R"(local Bar, health = Families.TwoValueProgressBarStaticFunctions, find("Health")
              Bar.SetFirstValue(health, -0.2)
              Bar.SetSecondValue(health, 1.5)
              near({0, 1}, Bar.GetFirstValue(health), Bar.GetSecondValue(health)))");
    EXPECT_EQ(mask->Rect().width, 0);
}

TEST_F(SmallWidgetsTest, CurrencyTextsShowWhatTheyAreGiven) {
    Add(R"({"name": "CurrencyText", "components": {"Quarlow.UI.UIWrap.CurrencyText": {"showType": 2}}})");
    Add(R"({"name": "CurrencyRichText", "components": {"Quarlow.UI.UIWrap.CurrencyRichText": {"showType": 2}}})");
    // The dollar signs read back unchanged, and a nil object gives show type 0 instead of an
    // error.
    RunLua(R"(
        for _, name in ipairs({"CurrencyText", "CurrencyRichText"}) do
            local family, object = Families[name .. "StaticFunctions"], find(name)
            family.SetText(object, "5$B$")
            assert(object:GetComponent("TextGraphic").text == "5$B$" and family.GetShowType(object) == 2)
            assert(UI.GetLuaWindow(object).type == name and family.GetShowType(nil) == 0)
        end)");
}

TEST_F(SmallWidgetsTest, AFrameCountsItsChildrenEvenDestroyedOnes) {
    Add(R"({"name": "Frame", "components": {"Quarlow.FrameMargin": {"upMargin": 1, "leftMargin": 3}},
            "children": [{"name": "Page"}]})");
    // A nil frame gives zero margins but raises an error when asked for its child count. The first
    // removal comes before any add and logs the error taken below; three adds of the same page
    // then count three times, and one removal leaves 2.
    RunLua(R"(
        Frame, frame, page = Families.FrameStaticFunctions, find("Frame"), find("Frame/Page")
        near({1, 0, 3, 0}, Frame.GetMargin(frame))
        near({0, 0, 0, 0}, Frame.GetMargin(nil))
        assert(not pcall(Frame.GetFrameChildCount, nil) and not pcall(Families.ToggleStaticFunctions.GetIsOnType, nil))
        Frame.RemoveFrameChild(frame, page)
        for _ = 1, 3 do Frame.AddFrameChild(frame, page) end
        Frame.RemoveFrameChild(frame, page)
        assert(Frame.GetFrameChildCount(frame) == 2)
        UI.Destroy(page))");
    EXPECT_TRUE(appLog.TakeError("FrameStaticFunctions: no FrameDataBehaviour on frame Frame"));
    Step();
    // Entries of a destroyed child go one a removal, and no further.
    RunLua(R"(
        Frame.RemoveFrameChild(frame, page)
        assert(Frame.GetFrameChildCount(frame) == 1)
        Frame.AddFrameChild(frame, frame)
        for _ = 1, 2 do Frame.RemoveFrameChild(frame, page) end
        assert(Frame.GetFrameChildCount(frame) == 1)
        Frame.RemoveFrameChild(frame, frame)
        assert(Frame.GetFrameChildCount(frame) == 0))");
}

} // namespace
