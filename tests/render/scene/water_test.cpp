/*
 * Checks the reflection and refraction images that RealTimeWater renders with hidden cameras of
 * its own while a main camera looks at it. A Witness in the scene runs a callback in the middle of
 * such a render, Settings condenses the global graphics state into one comparable string, and
 * HiddenCameras counts the helper objects left in the scene. Together they show what holds before,
 * during and after a Step.
 */
#include "base/format.h"
#include "engine/graphics/draw_recorder.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/toolkit/canvas/canvas.h"
#include "render/scene/real_time_water.h"
#include "render/scene/scene_fixture.h"

namespace Quarlow::Render::Effect {
namespace {

using Engine::Camera;
using Engine::QualitySettings;
using testing::ElementsAre;

/// Calls back whenever a hidden camera draws its object.
struct Witness final : Component, Engine::RendererListener {
    static Description<Witness> Describe() { return Engine::Declare<Witness, Component>("Test.Witness"); }

    void OnWillRenderObject(Camera& camera) override {
        // The water's own cameras are disabled and rendered by hand, which tells them from the
        // main camera.
        if (!camera.Enabled()) {
            seen(camera);
        }
    }

    // Has to be set before a hidden camera draws this object, since calling an empty std::function
    // throws.
    std::function<void(Camera&)> seen;
};

class WaterTest : public SceneEffectTest {
public:
    RealTimeWater& AddWater() { return AddShape(Engine::MeshShape::Plane).AddComponent<RealTimeWater>(); }

    /// A cube that stands half in the water.
    Witness& AddWitness() { return AddShape().AddComponent<Witness>(); }

    static std::string Settings() {
        return Format("lights {0}, shadows {1}, fog {2}, inverted {3}, canvases {4}",
                      QualitySettings::pixelLightCount,
                      QualitySettings::shadows != Engine::ShadowQuality::Disable,
                      Engine::LightingSettings::Current().fog, Engine::Graphics::invertCulling,
                      !Engine::Canvas::BeforeCanvases().Empty());
    }

    static int HiddenCameras() {
        return static_cast<int>(
            std::ranges::count_if(Engine::Scenes::Active().Roots(), [](Ref<SceneObject> root) {
                // The helper cameras are root objects, recognised by the start of their names.
                return root->Name().starts_with("Water Ref");
            }));
    }
};

TEST_F(WaterTest, EachImageSeesItsOwnSideWithTheCostlySettingsOff) {
    Engine::LightingSettings::Current().fog = true;
    const std::string before = Settings();
    AddCamera({0, 2, -10});
    AddWater().clipPlaneOffset = 0.5F;
    std::vector<std::string> renders;
    Witness& witness = AddWitness();
    // Stretched to reach from y = -2 to 2, so that it shows on both sides of the water and is
    // drawn into both images.
    witness.GetTransform().SetLocalScale({1, 4, 1});
    witness.seen = [&](Camera& camera) {
        // A point is in front of the near plane when its projected z is above -1. The heights 0.6
        // and 0.4 lie just either side of the clip plane at 0.5.
        const auto sees = [&](float height) {
            return (camera.ProjectionMatrix() * camera.WorldToCameraMatrix())
                       .MultiplyPoint({0, height, 0})
                       .z > -1;
        };
        renders.push_back(Format("from {0}, above {1}, below {2}, {3}", camera.GetTransform().Position().y,
                                 sees(0.6F), sees(0.4F), Settings()));
    };
    Step();
    // The reflection comes first: a camera at height 2 mirrored at 0.5 lands at 2 * 0.5 - 2 = -1,
    // and mirroring reverses the triangles' winding, hence the inverted culling. The refraction
    // keeps the height of 2 and sees what is below.
    EXPECT_THAT(
        renders,
        ElementsAre("from -1, above True, below False, lights 0, shadows False, fog False, inverted True, "
                    "canvases False",
                    "from 2, above False, below True, lights 0, shadows False, fog False, inverted False, "
                    "canvases False"));
    EXPECT_EQ(Settings(), before);
    EXPECT_THAT(Globals().Keywords(), ElementsAre("WATER_REFRACTIVE"));
}

TEST_F(WaterTest, TwoWatersSeeEachOtherWithoutRenderingAgain) {
    AddCamera({0, 2, -10});
    AddWater().GetTransform().SetPosition({0, 1, 0});
    AddWater();
    // Has to exist before the step to record its draws. The scene holds nothing but the two
    // waters, so a draw by a hidden camera is a draw of water.
    const Engine::DrawRecorder recorder;
    Step();
    // The lower water shows in the upper one's refraction, and the upper in the lower one's reflection.
    EXPECT_TRUE(std::ranges::any_of(recorder.renderers,
                                    [](const Engine::Draw& draw) { return !draw.camera->Enabled(); }));
    // Two images for each of two waters. Had the hidden cameras set off renders of their own,
    // there would be more.
    EXPECT_EQ(HiddenCameras(), 4);
}

TEST_F(WaterTest, TexturesAndCamerasAreMadeAsNeededAndGoWithTheirUse) {
    AddCamera({0, 2, -10});
    RealTimeWater& water = AddWater();
    water.waterMode = RealTimeWater::WaterMode::Simple;
    Step();
    EXPECT_EQ(HiddenCameras(), 0);
    EXPECT_THAT(Globals().Keywords(), ElementsAre("WATER_SIMPLE"));

    water.waterMode = RealTimeWater::WaterMode::Reflective;
    const Ref<SceneObject> second = AddCamera({0, 3, -10}).OwnerRef();
    // One reflection camera for each of the two main cameras; the second step must reuse them.
    Step(2);
    EXPECT_EQ(HiddenCameras(), 2);
    EXPECT_FALSE(material->GetTexture("_RefractionTex"));

    Engine::DestroyImmediate(second);
    AddCamera({0, 4, -10});
    water.textureSize = 512;
    Step();
    // The destroyed camera's helper has gone and the new camera's has come, so the count stays at
    // 2 instead of rising to 3.
    EXPECT_EQ(HiddenCameras(), 2);
    EXPECT_EQ(material->GetTexture("_ReflectionTex")->Width(), 512);

    water.SetEnabled(false);
    Step();
    EXPECT_EQ(HiddenCameras(), 0);
    EXPECT_FALSE(material->GetTexture("_ReflectionTex"));
}

TEST_F(WaterTest, AFailedOrInterruptedRenderLeavesNothingChanged) {
    Engine::LightingSettings::Current().fog = true;
    const std::string before = Settings();
    AddCamera({0, 2, -10});
    // Held as a Ref because the water is destroyed later in the test, and a Ref then turns false.
    const Ref<RealTimeWater> water = AddWater();
    water->textureSize = 0;
    Step();
    EXPECT_EQ(engineLog.TakeErrors().size(), 1U);
    EXPECT_EQ(Settings(), before);

    water->textureSize = 16;
    // Destroys the water from inside its own render, when the graphics settings are still changed.
    AddWitness().seen = [&](Camera&) { Engine::DestroyImmediate(water->OwnerRef()); };
    Step();
    EXPECT_FALSE(water);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(HiddenCameras(), 0);
}

TEST_F(WaterTest, WavesFollowTheTimeAndRipplesACameraThatComesLate) {
    material->SetVector("WaveSpeed", {1, 7, 10, 10});
    material->SetFloat("_WaveScale", 2);
    AddWater().refractionUVSpeedScale = 0.5F;
    // Runs once with no camera at all, so the waves must not depend on one.
    Step();
    Transform& eye = AddCamera({50, 2, -10}).GetTransform();
    Step();
    eye.Translate({1, 5, -2});
    Step(48);
    EXPECT_EQ(material->GetVector("_WaveScale4"), (Vector4{2, 2, 0.8F, 0.9F}));
    // After 50 steps the offset is speed * scale * 0.05, less the nearest whole number: 1 * 2 *
    // 0.05 = 0.1, while 7 * 2 * 0.05 = 0.7 becomes -0.3.
    EXPECT_EQ(material->GetVector("_WaveOffset"), (Vector4{0.1F, -0.3F, 0.4F, 0.45F}));
    // Follows the movement since the camera was first seen, not its position: at a scale of 0.5, 1
    // along x gives 50 and -2 along z gives -100. The starting x of 50 and the rise of 5 leave no
    // trace.
    EXPECT_EQ(material->GetVector("_RefractionOffset"), (Vector4{50, -100, 0, 0}));
}

} // namespace
} // namespace Quarlow::Render::Effect
