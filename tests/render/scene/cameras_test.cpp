/*
 * Steps camera effects frame by frame and compares matrices, global shader values and pooled
 * texture counts with worked figures. One case switches a camera to orthographic and back; the
 * other records a frame's blits to see the previous position texture read while another is
 * written. State carries over between steps within a case, so their order matters.
 */
#include "engine/graphics/draw_recorder.h"
#include "engine/graphics/texture_pool.h"
#include "render/scene/object_position_field.h"
#include "render/scene/projection_lerp.h"
#include "render/scene/scene_fixture.h"

namespace Quarlow::Render {
namespace {

using Engine::Camera;
using Engine::TexturePool;
using CameraEffectsTest = SceneEffectTest;

TEST_F(CameraEffectsTest, TheProjectionClosesAGrowingShareOfTheGapEachFrame) {
    Camera& camera = AddCamera();
    const Matrix4x4 perspective = camera.ProjectionMatrix();
    auto& lerp = camera.Owner().AddComponent<CameraUtility::ProjectionLerp>();
    lerp.camera = camera;
    lerp.lerpTime = 5 * kFrameTime;
    // This element is 1 in an orthographic projection, and 0 in perspective.
    const auto flatness = [&] { return camera.ProjectionMatrix()(3, 3); };

    // The second call must not turn the change round. With five frames to a change, the first
    // gives progress 0.2, and the share reached is its square root, 0.447214.
    lerp.StartChange();
    lerp.StartChange();
    EXPECT_EQ(camera.ProjectionMatrix(), perspective);
    Step();
    EXPECT_NEAR(flatness(), 0.447214F, 1e-5);
    // Disabling midway completes the change instead of leaving a blend.
    lerp.SetEnabled(false);
    EXPECT_EQ(flatness(), 1);

    lerp.StartChange();
    // On the way back each frame closes progress squared of what is left: 1 x (1 - 0.04) = 0.96,
    // then 0.96 x (1 - 0.16) = 0.8064.
    for (const float expected : {0.96F, 0.8064F, 0.516096F, 0.185795F, 0.0F}) {
        Step();
        EXPECT_NEAR(flatness(), expected, 1e-5);
    }
    Step(2);
    EXPECT_FALSE(lerp.Enabled());
    // This reaches the matrix only if the finished change no longer holds it fixed.
    camera.fieldOfView = 30;
    EXPECT_NE(camera.ProjectionMatrix(), perspective);

    camera.Owner().SetActive(false);
    lerp.StartChange();
    lerp.SetEnabled(false);
    lerp.StartChange();
    EXPECT_TRUE(lerp.Enabled() && !camera.orthographic);
}

TEST_F(CameraEffectsTest, ThePositionFieldHoldsOneTextureAndFeedsItBack) {
    Camera& scene = AddCamera({1, 2, 3});
    scene.fieldOfView = 20;
    const auto add = [&] {
        const Ref<SceneObject> object =
            Engine::ReadObject(R"({"components": {"Quarlow.Render.ObjectPositionField":
            {"worldRect": [-10, -10, 20, 20], "rtResoulation": [64, 32], "attenuationMaterial": {}}}})");
        object->GetComponent<ObjectPositionField>()->sceneCamera = scene;
        return object;
    };
    const Ref<SceneObject> first = add();
    Step(3);
    // Taken before the recorded frame, which must read it as the previous result.
    const Ref<Engine::RenderTexture> history = ObjectPositionField::PositionFieldTexture();
    {
        const Engine::DrawRecorder recorder;
        Step();
        const Engine::Draw& merge = recorder.blits.at(0);
        EXPECT_EQ(merge.values.GetTexture("_LastPositionMap").Id(), history.Id());
        EXPECT_EQ(Globals().GetTexture("_Global_PositionFieldMap").Id(), merge.colorTarget.Id());
        EXPECT_NE(merge.colorTarget, history);
        EXPECT_EQ(merge.source->Height(), 32);
    }
    EXPECT_EQ(Globals().GetVector("_Global_WorldRect"), (Vector4{-10, -10, 20, 20}));
    EXPECT_EQ(first->GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(first->GetComponent<Camera>()->fieldOfView, 20);

    // Both fields share one pooled texture, returned only when the second is destroyed too.
    const Ref<SceneObject> second = add();
    EXPECT_EQ(TexturePool::OutCount(), 1);
    Engine::DestroyImmediate(first);
    Step();
    EXPECT_EQ(TexturePool::OutCount(), 1);
    Engine::DestroyImmediate(second);
    EXPECT_EQ(TexturePool::OutCount(), 0);
}

} // namespace
} // namespace Quarlow::Render
