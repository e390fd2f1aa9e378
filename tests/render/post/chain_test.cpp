/*
 * Checks how a PostProcessingConfig keeps its effects: their order, their states, the change
 * event, and the reuse of components, textures and memory. Tests change the configuration, shade
 * one image, and then compare the recorded shader names or the returned texture. Step lets a frame
 * pass, which is when removed components really go.
 */
#include "engine/scene/content/instantiate.h"
#include "render/post/chain_fixture.h"
#include "support/allocation_counter.h"

namespace Quarlow {
namespace {

using enum PostProcessingType;
using enum PostProcessingState;
using testing::ElementsAre;

class ChainTest : public ChainFixture {
public:
    /// The effects that draw, in order.
    std::vector<std::string> Order(PostProcessingConfig& config) {
        // The recorder has to exist before Shade to see its draws. Plain copies have no shader and
        // are skipped, and neighbouring passes of one effect shrink to one name, so Bloom's many
        // draws count once.
        const Engine::DrawRecorder recorder;
        Shade(config);
        std::vector<std::string> names;
        for (const Engine::Draw& draw : recorder.blits) {
            if (!draw.shader.empty()) {
                names.push_back(draw.shader.substr(kShaderFolder.size()));
            }
        }
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
};

TEST_F(ChainTest, TheCallerGetsBackWhicheverTextureDoesNotHoldTheResult) {
    ProvideShaders();
    auto& config = SceneObject::Create().AddComponent<PostProcessingConfig>();
    EXPECT_TRUE(Shade(config));
    EXPECT_TRUE(ImageArrived());
    EXPECT_FALSE(config.Enabled());

    config.AddPostProcessing(Vignette);
    EXPECT_TRUE(config.Enabled());
    EXPECT_TRUE(Shade(config));
    const Ref<PostProcessingBase> second = config.AddPostProcessing(ColorGrading);
    // One effect leaves the result in the second texture and the source comes back. A second
    // effect leaves it in the source, so now the other one comes back.
    EXPECT_FALSE(Shade(config));
    EXPECT_TRUE(ImageArrived());

    second->SetEnabled(false);
    config.SetEnabled(false);
    // Shade, called directly, still runs with the configuration disabled. An effect switched off
    // on its own component is skipped, though its state in the configuration stays Enable.
    EXPECT_THAT(Order(config), ElementsAre("Vignette"));
    EXPECT_EQ(config.GetPostProcessingState(ColorGrading), Enable);
}

TEST_F(ChainTest, EachChangeIsAnnouncedOnceWithTheDepthThatIsNeeded) {
    ProvideShaders();
    auto& config = SceneObject::Create().AddComponent<PostProcessingConfig>();
    std::vector<bool> needsDepth;
    config.postProcessingChangedEvent.Connect([&](PostProcessingConfig& sender) {
        needsDepth.push_back(sender.DepthTextureMode() == Engine::DepthTextureMode::Depth);
    });

    const Ref<PostProcessingBase> fog = config.AddPostProcessing(GlobalFog);
    config.AddPostProcessing(DepthOfField);
    EXPECT_TRUE(config.DisablePostProcessing(DepthOfField));
    EXPECT_EQ(config.AddPostProcessing(GlobalFog), fog);
    EXPECT_FALSE(config.AddPostProcessing(PostProcessingType{11}));
    EXPECT_FALSE(config.DisablePostProcessing(DepthOfField));
    EXPECT_FALSE(config.EnablePostProcessing(GlobalFog));
    EXPECT_FALSE(config.EnablePostProcessing(Bloom));
    EXPECT_FALSE(config.RemovePostProcessing(Bloom));
    EXPECT_TRUE(config.RemovePostProcessing(GlobalFog));
    EXPECT_EQ(config.GetPostProcessingState(GlobalFog), Removed);
    EXPECT_TRUE(config.EnablePostProcessing(DepthOfField));
    Engine::DestroyImmediate(config.OwnerRef());
    // Six changes give six entries: fog added, depth of field added and then disabled while fog
    // still needs depth, fog removed, depth of field enabled, and the owner destroyed. Repeated
    // and refused calls add none.
    EXPECT_THAT(needsDepth, ElementsAre(true, true, true, false, true, false));
}

TEST_F(ChainTest, AnEffectThatIsGoneOrGoingIsNeverReused) {
    ProvideShaders();
    auto& config = SceneObject::Create().AddComponent<PostProcessingConfig>();
    const Ref<PostProcessingBase> first = config.AddPostProcessing(TimeSkill);
    config.RemovePostProcessing(TimeSkill);
    // The first component still exists until Step, but it is on its way out, so a new one must be
    // made.
    const Ref<PostProcessingBase> second = config.AddPostProcessing(TimeSkill);
    Step();
    EXPECT_FALSE(first);
    EXPECT_THAT(Order(config), ElementsAre("Time Skill"));

    // Destroyed without telling the configuration, which must skip the dead entry and later fill
    // it anew.
    Engine::DestroyImmediate(second);
    EXPECT_THAT(Order(config), ElementsAre());
    EXPECT_TRUE(config.AddPostProcessing(TimeSkill));

    config.AddPostProcessing(Bloom);
    EXPECT_THROW(config.Owner().AddComponent(*config.GetPostProcessingClassType(Bloom)), InvalidOperation);
    config.RemovePostProcessing(Bloom);
    config.AddPostProcessing(Bloom);
    Step();
    EXPECT_THAT(Order(config), ElementsAre("Time Skill", "Bloom"));
}

TEST_F(ChainTest, TheOrderComesFromTheSavedListsAndFreedPlacesAndSurvivesACopy) {
    ProvideShaders();
    // Keys may be numbers or names. The second 8 replaces the disabled value of the first but
    // keeps its place, so Time Skill draws first. The last key, 6, has no value and is dropped.
    PostProcessingConfig& config = ReadConfig(R"(
        "Quarlow.PostProcessingConfig": {
            "postProcessingDictKeyList": [8, "GaussianBlur", 5, 8, 6],
            "postProcessingDictValueList": [
                {"postProcessing": ".:Quarlow.TimeSkill", "state": "Disable"},
                {"postProcessing": ".:Quarlow.GaussianBlur"},
                {"postProcessing": ".:Quarlow.Bloom"},
                {"postProcessing": ".:Quarlow.TimeSkill"}]},
        "Quarlow.TimeSkill": {}, "Quarlow.GaussianBlur": {}, "Quarlow.Bloom": {})");
    EXPECT_THAT(Order(config), ElementsAre("Time Skill", "Gaussian Blur", "Bloom"));

    config.RemovePostProcessing(GaussianBlur);
    // Takes the place that Gaussian Blur left in the middle, not the end.
    config.AddPostProcessing(Vignette);
    const Ref<PostProcessingConfig> copy = Engine::Instantiate(config);
    EXPECT_THAT(Order(*copy), ElementsAre("Time Skill", "Vignette", "Bloom"));
    EXPECT_EQ(copy->GetPostProcessing(Bloom)->OwnerRef(), copy->OwnerRef());
}

TEST_F(ChainTest, WithoutShadersTheImagePassesThrough) {
    PostProcessingConfig& config = ConfigWithAllEffects();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(engineLog.TakeError("no shader for post processing with name Quarlow/Post Processing/"));
    }
    Shade(config);
    EXPECT_TRUE(ImageArrived());
}

TEST_F(ChainTest, AllTenEffectsKeepThePoolSteadyAndAllocateNothing) {
    ProvideShaders();
    PostProcessingConfig& config = ConfigWithAllEffects();
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Shade(config);
            Step();
        }
    };
    // The first frames may fill the pool and grow buffers; counting starts after them.
    play(5);
    const int poolSize = Engine::TexturePool::Size();
    const Testing::AllocationCounter allocations;
    play(100);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(Engine::TexturePool::Size(), poolSize);

    // Effects that draw at reduced size must not arrive at a size of zero here.
    Shade(config, {1, 1});
    EXPECT_TRUE(ImageArrived());
}

} // namespace
} // namespace Quarlow
