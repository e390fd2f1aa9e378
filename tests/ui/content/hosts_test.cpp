#include "engine/graphics/renderer.h"
#include "engine/media/sound_source.h"
#include "engine/scene/transform.h"
#include "engine/toolkit/canvas/canvas.h"
#include "ui/content/content_test.h"
#include "ui/manager/auto_sort.h"
#include "ui/manager/ui_template_asset_handler.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using Engine::Canvas;
using Engine::Renderer;
using testing::ElementsAre;

using HostTest = Testing::ContentTest;

TEST_F(HostTest, EachKindLoadsBetweenTheCanvasesAtItsAuthoredSizeOnItsHostsLayer) {
    RunLua(R"(
        host("E", "UIEffectLoaderBehaviour") host("M") host("D", "UIModelLoaderBehaviour") host("F")
        for _, object in ipairs{E, M, D, F} do object.layer = 4 end
        assert(Effects.AddEffectSync(E, "ui/content", "sparks") == 1)
        assert(Meshes.AddMesh(M, "ui/content", "statue", false) == 1)
        assert(Models.AddModelSync(D, "ui/content", "statue") == 1)
        assert(Figures.AddLive2D(F, "live2d/hero", "hero", 1, false) == 1))");
    Step();
    EXPECT_THAT(Orders<Renderer>(), ElementsAre(111, 113, 113, 115));
    EXPECT_THAT(Orders<Canvas>(), ElementsAre(0, 100, 215));
    for (const auto renderer : Find("Group")->GetComponentsInChildren<Renderer>()) {
        SCOPED_TRACE(renderer->Owner().Path());
        EXPECT_EQ(renderer->sortingLayerId, Find("Group")->GetComponent<Canvas>()->sortingLayerId);
        EXPECT_EQ(renderer->Owner().Layer(), 4);
        EXPECT_NEAR(renderer->GetTransform().LocalToWorldMatrix().Column(0).x, 2, 1e-4);
    }

    RunLua(R"(
        assert(Effects.GetEffectObject(E, 1) == E:FindChild("Effect/sparks"))
        assert(Effects.GetEffectAnimatorObject(E, 1).name == "Glow")
        for _ = 1, 2 do
            Effects.Release(E, 1) Meshes.Release(M, 1) Models.Release(D, 1) Figures.Release(F, 1)
        end
        assert(Effects.GetEffectObject(E, 1) == nil and Figures.GetLive2DSceneObject(F, 1) == nil))");
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_THAT(Orders<Renderer>(), ElementsAre());
}

TEST_F(HostTest, AHostThatWakesDuringALoadStillSortsWhatArrives) {
    RunLua(R"(
        Inner:SetActive(false)
        host("E", "UIEffectLoaderBehaviour") host("M") host("F")
        Effects.AddEffectAsync(E, "ui/content", "sparks")
        Meshes.AddMesh(M, "ui/content", "statue", true)
        Figures.AddLive2D(F, "live2d/hero", "hero", 1, true)
        host("D", "UIModelLoaderBehaviour"):Load("ui/content", "statue", true)
        Inner:SetActive(true)
        assert(Effects.GetEffectObject(E, 1) == nil))");
    FinishLoads();
    EXPECT_THAT(Orders<Renderer>(), ElementsAre(111, 113, 115, 113));
    for (const char* holder : {"E/Effect", "M/Mesh", "F/Live2D", "D/Model"}) {
        EXPECT_EQ(Find(holder)->GetComponents<IAutoSort>().size(), 1U) << holder;
    }
}

TEST_F(HostTest, OnAnInactiveHostEffectsAndModelsWaitButMeshesAndFiguresLoad) {
    RunLua(R"(
        Inner:SetActive(false)
        host("E", "UIEffectLoaderBehaviour") host("M") host("D", "UIModelLoaderBehaviour") host("F")
        Effects.AddEffectSync(E, "ui/content", "sparks")
        Meshes.AddMesh(M, "ui/content", "statue", false)
        Models.AddModelSync(D, "ui/content", "statue")
        Figures.AddLive2D(F, "live2d/hero", "hero", 1, false))");
    Step(2);
    EXPECT_THAT(Orders<Renderer>(), ElementsAre(3, 5));
    RunLua("Inner:SetActive(true)");
    Step();
    RunLua("Inner:SetActive(false) Inner:SetActive(true)");
    Step();
    EXPECT_THAT(Orders<Renderer>(), ElementsAre(111, 113, 113, 115));
}

TEST_F(HostTest, EveryHandleComesBackWhateverEndsAPiece) {
    for (const char* active : {"true", "false"}) {
        for (const char* isAsync : {"true", "false"}) {
            SCOPED_TRACE(testing::Message() << "active " << active << ", asynchronous " << isAsync);
            RunLua(std::string("local active, async = ") + active + ", " + isAsync + R"(
                host("Window") Window:SetActive(active)
                local effects = host("E", "UIEffectLoaderBehaviour", Window)
                effects[async and "AddEffectAsync" or "AddEffectSync"](effects, "ui/content", "sparks")
                host("D", "UIModelLoaderBehaviour", Window):Load("ui/content", "statue", async)
                Meshes.AddMesh(UI.CreateEmpty("M", Window), "ui/content", "statue", async)
                Figures.AddLive2D(UI.CreateEmpty("F", Window), "live2d/hero", "hero", 1, async)
                Destroy(Window))");
            EXPECT_TRUE(AllBundlesReleased());
        }
    }

    RunLua(R"(
        models = host("D", "UIModelLoaderBehaviour")
        assert(models:Load("ui/content", "absent", false) == 1 and models:Load("ui/content", "statue", false) == 2)
        Destroy(models:GetUIModel(2).sceneObject))");
    EXPECT_TRUE(appLog.TakeError("absent"));
    Step();
    RunLua(R"(
        assert(models:GetUIModel(1) and not models:GetUIModel(2))
        models:Release(2)
        assert(models:Load("ui/content", "statue", false) == 3)
        Destroy(models))");
    Step();
    RunLua("Destroy(D)");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(HostTest, ContentPlacedInAWindowIsSortedAndTheWindowIsFoundByItsHandle) {
    RunLua(R"(UI.CreateLuaWindow("ui/content", "window", Inner))");
    Step();
    EXPECT_THAT(Orders<Renderer>(), ElementsAre(140, 117));
    EXPECT_EQ(Find("Shine/Placed")->Layer(), UI::UIManager::Layer());

    const auto handle = Find("window")->GetComponent<UITemplateAssetHandler>()->Handler();
    const auto holderOf = RunLua<LuaFunction>("return Quarlow.Common.AssetBundleHelper.GetObjectPathUseAB");
    Find("window")->SetActive(false);
    EXPECT_EQ(holderOf.Call<std::string>(handle), "UI/UIRoot/UIRootPanel/Group/Inner/window");
    EXPECT_EQ(holderOf.Call<std::string>(handle + 1), "");
}

/// The host "E", whose end events are recorded by handle.
class EffectTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        RunLua(R"(
            host("E")
            Events.AddUIEffectEndListener(E, function(self, handle, window)
                assert(window.object == E and window.type == "Effect")
                table.insert(heard, handle)
            end, {})
            effects = E:GetComponent("UIEffectLoaderBehaviour"))");
    }
};

TEST_F(EffectTest, ItEndsWithItsParticlesAndSounds) {
    StartAudio();
    RunLua(R"(effects:AddEffectAsync("ui/content", "sparks") effects:AddEffectSync("ui/content", "chime"))");
    StepFor(0.9);
    EXPECT_EQ(Heard(), "");
    StepFor(0.6);
    EXPECT_EQ(Heard(), "1");

    RunLua(R"(Quarlow.AudioManager.PlayBGM("main:test", "press", 1))"); // Loads the sheet.
    Find("chime")->GetComponent<Engine::SoundSource>()->Play();
    StepFor(0.3);
    EXPECT_EQ(Heard(), "2");
    EXPECT_EQ(Find("E")->ChildCount(), 0);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(EffectTest, AMissingTemplateEndsWithTheEvent) {
    RunLua(R"(
        effects:AddEffectAsync("ui/content", "absent")
        assert(not pcall(effects.AddEffectSync, effects, "ui/content", "lost")))");
    FinishLoads();
    EXPECT_EQ(Heard(), "2 1");
    EXPECT_TRUE(appLog.TakeError("absent"));
    EXPECT_TRUE(appLog.TakeError("lost"));
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(EffectTest, ListenersMayReleaseAgainOrDestroyTheHost) {
    RunLua(R"(
        for _ = 1, 5 do effects:AddEffectSync("ui/content", "sparks") end
        Events.AddUIEffectEndListener(E, function(self, handle)
            assert(effects:GetEffect(handle))
            effects:Release(1)
            effects:Release(2)
            if handle == 4 then Engine.Object.DestroyImmediate(E) end
        end, {})
        effects:Release(1)
        effects:GetEffect(3):Release())");
    EXPECT_EQ(Heard(), "1 2");
    StepFor(1.5);
    EXPECT_EQ(Heard(), "4");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(EffectTest, ItJoinsTheNearestClipper) {
    RunLua(R"(Inner:AddComponent("UIParticleClipper"))");
    Step(2);
    RunLua(R"(effects:AddEffectSync("ui/content", "sparks"))");
    const auto material = Find("E")->GetComponentInChildren<Renderer>()->SharedMaterial();
    EXPECT_EQ(material->GetVector("_ClipRect"), (Vector4{0, 0, 1, 1}));
}

} // namespace
