/*
 * Records the draws of single effects and compares their passes, sizes, shader values and textures
 * with expected ones. Most checks go through Record, which reads an effect's fields from content,
 * shades one image and returns the draws. The table test turns these into a short outline and then
 * looks at the values of the last draw that has a shader. Later tests cover links between passes,
 * effects that influence each other, and shared textures.
 */
#include "base/text.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/system/screen.h"
#include "render/post/chain_fixture.h"
#include "render/post/global_render_textures.h"
#include "render/post/pixel_effect.h"
#include "render/post/render_texture_utility.h"

namespace Quarlow {
namespace {

using Engine::Draw;
using Engine::DrawRecorder;
using testing::ElementsAre;

class EffectsTest : public ChainFixture {
public:
    /// The draws of one effect, without the chain's final copy.
    std::vector<Draw> Record(const std::string& effect, const std::string& fields,
                             Vector2Int size = {1920, 1080}) {
        PostProcessingConfig& config = ReadConfig(Format(R"("Quarlow.{0}": {{{1}}})", effect, fields));
        // The component with the given fields already exists, and adding its type must take it up.
        // A fresh component would draw with default values.
        config.AddPostProcessing(*EnumFromName<PostProcessingType>(effect));
        DrawRecorder recorder;
        Shade(config, size);
        recorder.blits.pop_back();
        // A member is not moved implicitly on return, so without std::move the whole list would be
        // copied.
        return std::move(recorder.blits);
    }

protected:
    void SetUp() override {
        ChainFixture::SetUp();
        ProvideShaders();
    }
};

/// For each draw its pass, "all" or "copy", and the heights of source and target.
std::string Outline(const std::vector<Draw>& draws) {
    std::vector<std::string> steps;
    for (const Draw& draw : draws) {
        // A draw without a shader is a plain copy, and a negative pass means all passes.
        // "0:1080>270" is thus pass 0 from height 1080 to 270.
        const std::string pass = draw.shader.empty() ? "copy"
                                 : draw.pass < 0     ? "all"
                                                     : std::to_string(draw.pass);
        steps.push_back(Format("{0}:{1}>{2}", pass, draw.source->Height(), draw.colorTarget->Height()));
    }
    return Join(steps, " ");
}

struct Case {
    std::string effect;
    std::string fields;
    int height;
    // Bloom's number of halvings follows log2(half the height) + radius - 8. For 1080 and radius 7
    // that is 8.077, so eight halvings follow the first draw, and _SampleScale is 0.5 + 0.077. For
    // 480 and radius 1 it is 0.907: one halving is still made, and the scale is 1.407.
    std::string outline;
    // NOLINTBEGIN(readability-redundant-member-init): g++ warns of the cases that leave these out.
    /// As of the last draw with a shader.
    std::map<std::string, float> floats = {};
    // Some expected values are derived from the fields. With threshold t and k = t * softKnee +
    // 0.00001, Bloom's _Curve is (t - k, 2k, 0.25 / k). In _ColorAdjustmentData an exposure of 2
    // becomes 2^2 = 4, contrast 50 becomes 1.5, hue -90 becomes -0.25 and saturation -20 becomes
    // 0.8. Fog from 10 to 30 gives -1 / 20 and 30 / 20, so 1.5 - 0.05d falls from 1 to 0 across
    // that distance.
    std::map<std::string, Vector4> vectors = {};
    std::vector<std::string> keywords = {};
    // NOLINTEND(readability-redundant-member-init)
};

// The sRGB value 0.5 in linear space: ((0.5 + 0.055) / 1.055)^2.4. Thresholds and filter colours
// are given in sRGB and reach the shader converted.
constexpr float kLinearHalf = 0.214041F;

// clang-format off
const Case kCases[] = {
    {"Bloom", R"("radius": 7, "threshold": 0.5, "softKnee": 0.5, "intensity": 2)", 1080,
     "0:1080>540 1:540>270 2:270>135 2:135>67 2:67>33 2:33>16 2:16>8 2:8>4 2:4>2 "
     "3:2>4 3:4>8 3:8>16 3:16>33 3:33>67 3:67>135 3:135>270 4:1080>1080",
     {{"_Threshold", kLinearHalf}, {"_SampleScale", 0.576816F}},
     {{"_Curve", {0.107011F, 0.214061F, 2.335782F, 0}}, {"_BloomSettings", {0.576816F, 2, 0, 0}}}},
    {"Bloom", R"("radius": 1, "threshold": 1)", 480, "0:480>240 1:240>120 4:480>480",
     {{"_SampleScale", 1.406891F}}, {{"_Curve", {0.99999F, 2e-5F, 25000, 0}}}},
    {"GaussianBlur", R"("BlurIteraitonCount": 3)", 1080,
     "copy:1080>540 1:540>540 2:540>540 1:540>540 2:540>540 1:540>540 2:540>540 copy:540>1080",
     {{"_DownSampleValue", 3.5F}}},
    {"GaussianBlur", R"("BlurIteraitonCount": 0, "downSampleMultiple": 40)", 1080, "copy:1080>1 copy:1>1080"},
    {"BlurByStencil", "", 1080, "copy:1080>270 1:270>270 2:270>270 copy:270>270 0:1080>1080 copy:1080>1080",
     {{"_DownSampleValue", 0.75F}, {"_Stencil", 250}}},
    {"ColorAdjustment", R"("mode": "Reinhard")", 8, "0:8>8", {},
     {{"_ColorAdjustmentData", {1, 1, 0, 1}}, {"_ShadowsMidtonesHighlights_Range", {0, 0.3F, 0.55F, 1}}}},
    {"ColorAdjustment", R"("useToneMapping": true, "mode": "Reinhard", "postExposure": 2, "contrast": 50,
        "hueShift": -90, "saturation": -20, "colorFilter": [0.5, 1, 0], "temperature": -65, "Balance": 25,
        "Green": [1, 2, 3], "Highlights": [0.5, 0, 1])", 8, "3:8>8", {},
     {{"_ColorAdjustmentData", {4, 1.5F, -0.25F, 0.8F}}, {"_ColorFilter", {kLinearHalf, 1, 0, 1}},
      {"_WhiteBalanceData", {0.853836F, 1.065785F, 2.251187F, 0}}, {"_ChannelMixerGreen", {1, 2, 3, 0}},
      {"_SplitToningShadowColor", {0.5F, 0.5F, 0.5F, 0.25F}},
      {"_ShadowsMidtonesHighlights_Hightlights", {0.5F, 0, 1, 1}}}},
    {"ColorGrading", R"("hueShift": 180)", 8, "1:8>8 copy:8>8 0:8>8", {}, {{"_ColorGradingData", {1, 1, 0.5F, 1}}}},
    {"ColorGrading", R"("useToneMapping": true)", 8, "2:8>8 copy:8>8 0:8>8"},
    {"ChromaticAberration", "", 8, "all:8>8", {}, {{"_ChromaticAberrationData", {0.015F, 12, 0, 0}}}},
    {"TimeSkill", "", 8, "1:8>8 copy:8>8 0:8>8", {{"_ChromaticAberrationIntensity", 0.015F}},
     {{"_InvertColorData", {0.6F, 1, 0, 0}}}},
    {"TimeSkill", R"("useChromaticAberration": true, "useColorGrading": true, "useInverColor": true,
        "InvertedIntensity": 0.25, "temperature": 65, "whiteBalanceTint": 26, "contrast": 10)", 8,
     "1:8>8 copy:8>8 0:8>8", {},
     {{"_InvertColorData", {0.6F, 0.25F, 0, 0}}, {"_ColorAdjustmentData", {1, 1.1F, 0, 1}},
      {"_WhiteBalanceData", {1.128187F, 0.964594F, 0.716554F, 0}}},
     {"USE_CHROMATIC_ABERRATION", "USE_COLOR_GRADING", "USE_INVERT_COLOR"}},
    {"DepthOfField", "", 1080, "0:1080>270 1:1080>270 2:270>270 3:270>270 4:1080>1080",
     {{"_BokehRadius", 4}, {"_FocusLength", 1}, {"_FocusDistance", 10}, {"_MaxBokehRange", 3}}},
    {"GlobalFog", "", 8, "all:8>8", {}, {{"_FogInfo", {0, 0, -1 / 300.0F, 1}}}, {"FOG_DEPTH"}},
    {"GlobalFog", R"("fogType": "Distance", "start": 10, "end": 30)", 8, "all:8>8", {},
     {{"_FogInfo", {0, 0, -0.05F, 1.5F}}, {"_FogColor", {0.5F, 0.5F, 0.5F, 1}}}, {"FOG_DISTANCE"}},
    {"Vignette", "", 8, "all:8>8", {}, {{"_VignetteSettings", {1.5F, 2.5F, 3.5F, 0}}}},
    {"Vignette", R"("roundness": 0, "rounded": true, "center": [0.25, 1])", 8, "all:8>8", {},
     {{"_VignetteSettings", {1.5F, 2.5F, 6, 1}}, {"_VignetteCenter", {0.25F, 1, 0, 0}}}},
};
// clang-format on

TEST_F(EffectsTest, EachDrawsItsPassesWithItsValues) {
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.effect + " " + row.fields);
        std::vector<Draw> draws = Record(row.effect, row.fields, {1920, row.height});
        EXPECT_EQ(Outline(draws), row.outline);
        EXPECT_TRUE(ImageArrived());

        // Copies go only after the outline was compared, since they are part of it. A blur with no
        // iterations leaves no draw at all, and then there are no values to read.
        std::erase_if(draws, [](const Draw& draw) { return draw.shader.empty(); });
        const Engine::ShaderValues values = draws.empty() ? Engine::ShaderValues() : draws.back().values;
        for (const auto& [name, value] : row.floats) {
            EXPECT_NEAR(values.GetFloat(name), value, 1e-5) << name;
        }
        for (const auto& [name, value] : row.vectors) {
            // The tolerance grows with the expected vector, because components reach 25000. The
            // strict comparison means that a row can't expect a zero vector.
            EXPECT_LT((values.GetVector(name) - value).Magnitude(), 1e-5 * value.Magnitude()) << name;
        }
        // Compared for every row, so one without keywords demands that none are set.
        EXPECT_EQ(values.Keywords(), row.keywords);
    }
}

TEST_F(EffectsTest, ABlurOfMoreIterationsThanItsBoundIsRefused) {
    EXPECT_THAT([&] { ReadConfig(R"("Quarlow.GaussianBlur": {"BlurIteraitonCount": 9})"); },
                testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr("at most 8 iterations")));
}

TEST_F(EffectsTest, PassesAreGivenTheTexturesOfEarlierOnes) {
    const std::vector<Draw> bloom = Record("Bloom", R"("radius": 1.5)");
    // log2(540) + 1.5 - 8 is about 2.58, so there are two halvings: draw 0 filters, 1 and 2 go
    // down, 3 goes up on top of the result of 1, and 4 combines with the image.
    ASSERT_EQ(bloom.size(), 5U);
    EXPECT_EQ(bloom[3].values.GetTexture("_BaseTex").Id(), bloom[1].colorTarget.Id());
    EXPECT_EQ(bloom[4].values.GetTexture("_BloomTex").Id(), bloom[3].colorTarget.Id());

    const std::vector<Draw> focus = Record("DepthOfField", "");
    EXPECT_EQ(focus[0].colorTarget->Descriptor().format, Engine::RenderTextureFormat::R8);
    EXPECT_EQ(focus[4].values.GetTexture("_COCTex").Id(), focus[0].colorTarget.Id());
    EXPECT_EQ(focus[4].values.GetTexture("_BlurTex").Id(), focus[3].colorTarget.Id());

    const std::vector<Draw> blur = Record("BlurByStencil", "");
    EXPECT_EQ(blur[4].values.GetTexture("_BlurTex").Id(), blur[3].colorTarget.Id());
    // Must stay before the next Record, which puts another texture into source.
    EXPECT_EQ(blur[4].depthTarget, source);

    const Draw restore = Record("TimeSkill", "").back();
    EXPECT_EQ(restore.source, source);
    EXPECT_EQ(restore.depthTarget, depth);
    EXPECT_EQ(restore.values.GetTexture("_ChromaticAberrationSpectrum")->ReadPixels().At(2, 0),
              ToColor32(Color::Blue()));
}

TEST_F(EffectsTest, OnlyFogByPlaceGetsTheWayBackToTheWorld) {
    EXPECT_FALSE(Record("GlobalFog", "")[0].values.HasProperty("_VPInverseMatrix"));
    const Matrix4x4 toWorld =
        Record("GlobalFog", R"("fogType": "Height")")[0].values.GetMatrix("_VPInverseMatrix");
    // The middle of the near plane, at depth -1, has to land 0.3 in front of the origin.
    EXPECT_EQ(toWorld.MultiplyPoint({0, 0, -1}), (Vector3{0, 0, 0.3F}));
}

TEST_F(EffectsTest, TheTimeSkillYieldsToTheChainsOwnAberration) {
    PostProcessingConfig& config = ReadConfig(R"("Quarlow.TimeSkill": {"useChromaticAberration": true})");
    config.AddPostProcessing(PostProcessingType::TimeSkill);
    config.AddPostProcessing(PostProcessingType::ChromaticAberration);
    const auto keywords = [&] {
        const DrawRecorder recorder;
        Shade(config);
        return recorder.blits[0].values.Keywords();
    };
    // While the chain has its own aberration enabled, the time skill leaves out its keyword
    // despite its field. Disabling the other effect brings it back without touching the time
    // skill.
    EXPECT_THAT(keywords(), ElementsAre());
    config.DisablePostProcessing(PostProcessingType::ChromaticAberration);
    EXPECT_THAT(keywords(), ElementsAre("USE_CHROMATIC_ABERRATION"));
}

TEST_F(EffectsTest, PixelationCopiesUnlessItFindsItsShader) {
    const auto record = [] {
        const Ref<SceneObject> camera =
            Engine::ReadObject(R"({"components": {"Engine.Camera": {}, "Quarlow.PixelEffect": {}}})");
        const DrawRecorder recorder;
        Step();
        // Removes the camera so that the next call starts with a new effect, which looks for the
        // shader again.
        Engine::DestroyImmediate(camera);
        return recorder.blits.at(0);
    };
    EXPECT_EQ(record().shader, "");
    const auto shader = Engine::Shader::Create("Quarlow/Volume11/PixelEffect");
    EXPECT_EQ(record().values.GetVector("_Params"), (Vector4{580, 1.7777778F, 0, 0}));
}

TEST_F(EffectsTest, ASharedTextureTakesTheScreensAspectAndOutlivesItsMaker) {
    using G7::Render::GlobalRenderTextures;
    using Render::Texture::RenderTextureUtility;
    // The display is set before the texture is made, because the width follows from it: 480 * 2400
    // / 1080 = 1066.67, cut to 1066.
    Engine::Screen::SetDisplay(2400, 1080, 2400);
    GlobalRenderTextures::SetSceneRenderTexture(
        RenderTextureUtility::CreateRenderTexture(480, 24, {}, {}, Engine::FilterMode::Point));
    EXPECT_EQ(RenderTextureUtility::GenRTName("scene", *GlobalRenderTextures::SceneRenderTexture()),
              "scene_1066_480");
}

} // namespace
} // namespace Quarlow
