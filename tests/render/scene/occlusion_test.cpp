/*
 * Checks that renderers between the camera and a watched target turn transparent, and turn solid
 * again once nothing is hidden. The fixture puts a CameraRaycast on a camera at (0, 0, -10). Tests
 * then add obstacles and targets, call Step to advance the fader, and read the keyword and ratio
 * from the renderer's current material.
 */
#include "engine/physics/collider.h"
#include "render/scene/camera_raycast.h"
#include "render/scene/scene_fixture.h"

namespace Quarlow::G7::Render::OcclusionTransparent {
namespace {

using Engine::Renderer;

class OcclusionTest : public SceneEffectTest {
public:
    static constexpr int kObstacleLayer = 9;

    /// A unit cube.
    Ref<Renderer> AddObstacle(Vector3 position) {
        SceneObject& object = AddShape();
        object.GetTransform().SetPosition(position);
        // The collider sits on a child while the renderer stays on the parent, so the fader has to
        // get from what it hits to a renderer higher up.
        SceneObject& child = SceneObject::CreateChild(object, "Collider");
        child.SetLayer(kObstacleLayer);
        child.AddComponent<Engine::BoxCollider>();
        return object.GetComponent<Renderer>();
    }

    /// Registered before it wakes.
    Target& AddTarget(Vector3 position, float width = 0.1F) {
        SceneObject& object = SceneObject::Create();
        // Keeps the object asleep until its collider is set and the fader knows it; activating it
        // earlier would break the order the test relies on.
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        auto& target = object.AddComponent<Target>();
        target.collider = object.AddComponent<Engine::BoxCollider>();
        target.collider->SetSize({width, 1, 1});
        fader->AddTarget(target);
        object.SetActive(true);
        return target;
    }

    static bool IsFading(Ref<Renderer> renderer) {
        return renderer->SharedMaterial()->IsKeywordEnabled("DISCARD_TRANSPARENT_ON");
    }

    static float Ratio(Ref<Renderer> renderer) {
        return renderer->SharedMaterial()->GetFloat("_LightPassRatio");
    }

    Ref<CameraRaycast> fader;

protected:
    void SetUp() override {
        SceneEffectTest::SetUp();
        Engine::Layers::SetName(kObstacleLayer, "ObstacleCollider");
        fader = AddCamera().Owner().AddComponent<CameraRaycast>();
        // At this speed the tests expect the ratio to move by 0.2 a step.
        fader->fadeSpeed = 10;
    }
};

TEST_F(OcclusionTest, AnObstacleFadesAndRecoversOnItsOwnMaterial) {
    const Ref<Renderer> wall = AddObstacle({0, 0, -5});
    Target& target = AddTarget({});
    // The repeated 0.6 shows the ratio stopping at its upper limit.
    for (const float ratio : {0.2F, 0.4F, 0.6F, 0.6F}) {
        Step();
        EXPECT_NEAR(Ratio(wall), ratio, 1e-5);
    }
    fader->RemoveTarget(target);
    for (const float ratio : {0.4F, 0.2F}) {
        Step();
        EXPECT_NEAR(Ratio(wall), ratio, 1e-5);
        EXPECT_TRUE(IsFading(wall));
    }
    Step();
    EXPECT_FALSE(IsFading(wall));
    // The shared fixture material never gains the property, so the fade was written to a copy.
    EXPECT_FALSE(material->HasProperty("_LightPassRatio"));

    fader->AddTarget(target);
    Step();
    fader->RemoveTarget(target);
    // One step of fading would take one step to undo, but Clear drops the obstacle from tracking
    // and it stays as it was.
    fader->Clear();
    Step(5);
    EXPECT_TRUE(IsFading(wall));
}

TEST_F(OcclusionTest, EveryTargetIsWatchedAtItsEdgesTooInEitherProjection) {
    // The first target is 8 wide, so its edge is at x = 4 and the line to it from the camera
    // passes x = 2 at z = -5. The second target, at y = 6, is crossed at y = 3 in the same way.
    const Ref<Renderer> beforeEdge = AddObstacle({2, 0, -5});
    const Ref<Renderer> beforeSecond = AddObstacle({0, 3, -5});
    const Ref<Renderer> aboveEdge = AddObstacle({-4, 5, -5});
    AddTarget({}, 8);
    AddTarget({0, 6, 0});
    Step();
    EXPECT_TRUE(IsFading(beforeEdge) && IsFading(beforeSecond));
    EXPECT_FALSE(IsFading(aboveEdge));

    fader->Owner().GetComponent<Engine::Camera>()->orthographic = true;
    // Orthographic rays run parallel. Tilted by 45 degrees, the one through the edge at (-4, 0, 0)
    // passes (-4, 5, -5).
    fader->GetTransform().SetEulerAngles({45, 0, 0});
    Step();
    EXPECT_TRUE(IsFading(aboveEdge));
    EXPECT_FALSE(IsFading(beforeEdge));
}

TEST_F(OcclusionTest, BrokenAndVanishedObjectsDoNotHoldUpTheRest) {
    // The broken obstacles stand nearer the camera than the wall, and a dead target is registered
    // before the live one, so stopping at either would leave the wall short of 0.4.
    const Ref<Renderer> bare = AddObstacle({0, 0, -7});
    bare->SetSharedMaterial(nullptr);
    const Ref<Renderer> vanishing = AddObstacle({0, 0, -5});
    const Ref<Renderer> wall = AddObstacle({0, 0, -3});
    Engine::DestroyImmediate(AddTarget({}).OwnerRef());
    AddTarget({});
    Step();
    Engine::DestroyImmediate(vanishing);
    Step();
    EXPECT_NEAR(Ratio(wall), 0.4F, 1e-5);
    EXPECT_TRUE(appLog.TakeError("Occlusion Transparent: material is null : "));
    EXPECT_TRUE(appLog.TakeError("Occlusion Transparent: renderer is null : "));
    appLog.TakeErrors();
}

} // namespace
} // namespace Quarlow::G7::Render::OcclusionTransparent
