/*
 * Checks how a camera maps points between world, viewport and screen, and how the frame loop
 * schedules cameras and their callbacks. The mapping tests compare one camera's results with
 * points worked out by hand. The loop tests attach probes that log into a local list or destroy
 * objects, run a frame with Step(), and then look at the list or at what is left. The last test
 * reaches cameras, textures and materials from Lua.
 */
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "graphics_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using CameraTest = GraphicsTest;

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    // At (1, 2, 3) and looking along x, so that its right is -z.
    Camera& camera = MakeCamera(MakeTarget(200, 100));
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    // The scale must not reach the view: the point 10 units ahead has to read as depth 10 in the
    // cases below, not 10 / 3.
    camera.GetTransform().SetLocalScale({3, 3, 3});
    camera.fieldOfView = 90;
    camera.orthographicSize = 5;
    camera.nearClipPlane = 1;

    const struct {
        bool orthographic;
        // The second case, for example: (11, 7, -7) lies 10 ahead, 5 up and 10 to the right. At 90
        // degrees the view there is 10 high and 20 wide to each side of the centre, so the
        // viewport point is (0.75, 0.75) and the screen point (150, 75). Rays start on the near
        // plane, 1 ahead of the camera, hence x = 2 in each origin.
        Vector3 world, screen, rayOrigin, rayDirection;
    } cases[] = {
        {false, {11, 2, 3}, {100, 50, 10}, {2, 2, 3}, {1, 0, 0}},
        {false, {11, 7, -7}, {150, 75, 10}, {2, 2.5F, 2}, {2, 1, -2}},
        {false, {501, -498, 1003}, {0, 0, 500}, {2, 1, 5}, {1, -1, 2}},
        {true, {11, 7, -2}, {150, 100, 10}, {2, 7, -2}, {1, 0, 0}},
        {true, {-3, -3, 13}, {0, 0, -4}, {2, -3, 13}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world.ToString());
        camera.orthographic = c.orthographic;
        EXPECT_THAT(camera.WorldToScreenPoint(c.world), IsNear(c.screen));
        EXPECT_THAT(camera.ScreenToWorldPoint(c.screen), IsNear(c.world));
        const Ray ray = camera.ScreenPointToRay(c.screen.Xy());
        EXPECT_THAT(ray.origin, IsNear(c.rayOrigin));
        EXPECT_THAT(ray.direction, IsNear(c.rayDirection.Normalized()));
    }
}

TEST_F(CameraTest, OverridesHoldUntilReset) {
    Camera& camera = MakeCamera(MakeTarget(20, 10));
    const Matrix4x4 flat = camera.ProjectionMatrix();
    // The override has to win over the switch to perspective, so the projection stays the flat one
    // with a half height of 5.
    camera.orthographic = false;
    camera.SetProjectionMatrix(flat);
    // The mirror applies before the view, so y = 3 becomes -3. With half extents of 10 and 5 that
    // gives x = (5 / 10 + 1) / 2 * 20 = 15 and y = (-3 / 5 + 1) / 2 * 10 = 2.
    camera.SetWorldToCameraMatrix(camera.WorldToCameraMatrix() * Matrix4x4::Scale({1, -1, 1}));
    EXPECT_THAT(camera.WorldToScreenPoint({5, 3, 0}), IsNear(Vector3{15, 2, 10}));
    EXPECT_THAT(camera.ScreenToWorldPoint({15, 2, 10}), IsNear(Vector3{5, 3, 0}));

    // Resets the projection alone. The mirrored view still holds, so at depth 10 with half extents
    // of 10 the viewport y is (-3 / 10 + 1) / 2 = 0.35.
    camera.ResetProjectionMatrix();
    camera.fieldOfView = 90;
    camera.SetAspect(1);
    EXPECT_THAT(camera.WorldToViewportPoint({5, 3, 0}), IsNear(Vector3{0.75F, 0.35F, 10}));
}

TEST_F(CameraTest, AnObliqueProjectionHasThePlaneForItsNearPlane) {
    Camera& camera = MakeCamera();
    // The plane is in camera space, which looks along -z. (0, 0, -5) lies on it, since 0.8 * 5 - 4
    // = 0, and so does (1, -4, -8), since -2.4 + 6.4 - 4 = 0.
    const Vector4 plane{0, 0.6F, -0.8F, -4};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Matrix4x4 oblique = camera.CalculateObliqueMatrix(plane);
        for (const Vector3 onPlane : {Vector3{0, 0, -5}, Vector3{1, -4, -8}}) {
            // Points on the plane move to depth -1 but keep their x and y, so the picture itself
            // does not shift.
            const Vector2 unchanged = camera.ProjectionMatrix().MultiplyPoint(onPlane).Xy();
            EXPECT_THAT(oblique.MultiplyPoint(onPlane), IsNear(ToVector3(unchanged, -1)));
        }
        // The plane gives -0.8 at z = -4, so that point is cut off, while z = -100 stays within
        // the depth range.
        EXPECT_LT(oblique.MultiplyPoint({0, 0, -4}).z, -1);
        EXPECT_LT(std::abs(oblique.MultiplyPoint({0, 0, -100}).z), 1);
    }
}

TEST_F(CameraTest, TheLoopCallsBackInOrderOfDepthAndNests) {
    std::vector<std::string> calls;
    const auto watch = [&](Camera& camera, const std::string& name) {
        camera.Owner().SetName(name);
        auto& probe = camera.Owner().AddComponent<RenderProbe>();
        // The name is read from the current camera at call time, so the list also shows that
        // "early" is current again once the nested "mirror" has finished.
        probe.preRender = [&calls] { calls.push_back("pre " + Camera::Current()->Name()); };
        probe.postRender = [&calls] { calls.push_back("post " + Camera::Current()->Name()); };
    };
    Camera& late = MakeCamera();
    Camera& early = MakeCamera();
    Camera& mirror = MakeCamera(MakeTarget(4, 4));
    watch(late, "late");
    watch(early, "early");
    watch(mirror, "mirror");
    late.depth = 1;
    late.cullingMask = ~LayerMask::Of(0);
    // A disabled camera gets no turn in the loop, so "mirror" shows up only where Render() is
    // called on it.
    mirror.SetEnabled(false);
    early.Owner().AddComponent<FilterProbe>().filter = [&](auto, auto) { calls.emplace_back("filter"); };
    // This probe has no filter set, so calling it would throw. It passes only if disabled filters
    // are skipped.
    early.Owner().AddComponent<FilterProbe>().SetEnabled(false);

    MakeSprite({"R"}).Owner().AddComponent<RenderProbe>().willRender = [&](Camera& camera) {
        calls.push_back("object " + camera.Name());
        // Without this check the mirror would try to render itself while it is already rendering,
        // which is what the throw below covers for the outer camera.
        if (&camera != &mirror) {
            mirror.Render();
            EXPECT_THROW(camera.Render(), InvalidOperation);
        }
    };
    MakeSprite({"R"}, {0, 0, -20}).Owner().AddComponent<RenderProbe>().willRender = [&](Camera&) {
        calls.emplace_back("behind the cameras");
    };

    Step();
    EXPECT_THAT(calls, ElementsAre("pre early", "object early", "pre mirror", "object mirror", "post mirror",
                                   "post early", "filter", "pre late", "post late"));
    EXPECT_FALSE(Camera::Current());
}

// NaN compares false with every number, so a plain "less than" on depths is no valid sort order.
// The camera without a number is made first and must still come last, while the two of equal depth
// keep the order they were made in.
TEST_F(CameraTest, ADepthThatIsNoNumberRendersLast) {
    std::vector<std::string> calls;
    const std::pair<const char*, float> cameras[] = {
        {"none", std::numeric_limits<float>::quiet_NaN()}, {"one", 1}, {"zero", 0}, {"another one", 1}};
    for (const auto& [name, depth] : cameras) {
        Camera& camera = MakeCamera();
        camera.depth = depth;
        camera.Owner().SetName(name);
        camera.Owner().AddComponent<RenderProbe>().preRender = [&calls, name] { calls.emplace_back(name); };
    }
    Step();
    EXPECT_THAT(calls, ElementsAre("zero", "one", "another one", "none"));
}

TEST_F(CameraTest, RunningCamerasStayInTheOrderEnabled) {
    Camera& a = MakeCamera();
    Camera& b = MakeCamera();
    Camera& c = MakeCamera();
    b.SetEnabled(false);
    EXPECT_THAT(Camera::Running(), ElementsAre(Ref(&a), Ref(&c)));
    // Enabling appends to the end: a, c becomes a, c, b here, then c, b, a once a is switched off
    // and on, and b, a without c.
    b.SetEnabled(true);
    a.SetEnabled(false);
    a.SetEnabled(true);
    c.SetEnabled(false);
    EXPECT_THAT(Camera::Running(), ElementsAre(Ref(&b), Ref(&a)));
    DestroyImmediate(b.OwnerRef());
    EXPECT_THAT(Camera::Running(), ElementsAre(Ref(&a)));
}

TEST_F(CameraTest, CallbacksMayThrowAndDestroyAnything) {
    const AssetRef<RenderTexture> target = MakeTarget(1, 1);
    // Takes any arguments, so the same lambda fits the pre-render, will-render and filter
    // callbacks.
    const auto doomed = [](Ref<Object> object) { return [object](auto&&...) { DestroyImmediate(object); }; };
    Camera& first = MakeCamera();
    first.Owner().AddComponent<RenderProbe>().preRender = doomed(first.Owner());
    Camera& second = MakeCamera();
    Camera& third = MakeCamera(target);
    third.Owner().AddComponent<FilterProbe>().filter = [](auto, auto) { throw Error("broken filter"); };
    // Runs after the filter that throws. Running() can be empty at the end only if the error did
    // not stop this one from destroying its camera.
    third.Owner().AddComponent<FilterProbe>().filter = doomed(third.Owner());
    SceneObject& killer = MakeSprite({"G"}).Owner();
    killer.AddComponent<RenderProbe>().willRender = doomed(second.Owner());
    killer.AddComponent<RenderProbe>().willRender = doomed(killer);
    MakeSprite({"R"});

    Step();
    EXPECT_TRUE(engineLog.TakeError("broken filter"));
    EXPECT_TRUE(Camera::Running().empty());
    // Temporary textures have to go back to the pool even when a filter throws or its camera
    // disappears halfway.
    EXPECT_EQ(TexturePool::OutCount(), 0);
}

TEST_F(CameraTest, ScriptsReachCamerasTexturesAndMaterials) {
    // Both cameras carry the main tag, and the disabled one comes first, so Camera.main has to
    // pass over it.
    LoadScene(R"({"objects": [
        {"name": "Off", "tag": "MainCamera", "components": {"Engine.Camera": {"enabled": false}}},
        {"name": "Eye", "tag": "MainCamera", "components": {"Engine.Camera": {"fieldOfView": 90}}}]})");
    // The collection shows that the camera itself keeps its target alive. With a field of view of
    // 90 the point (2, 1, 2) has half extents of 4 and 2 around it, so on 8 by 4 pixels it lands
    // at (6, 3). The material copy is made between the two SetFloat calls and must keep 0.5.
    RunLua(R"(
        local camera = Engine.Camera.main
        assert(camera.name == "Eye" and camera.cullingMask == -1)
        camera.targetTexture = Engine.RenderTexture(8, 4, 24)
        collectgarbage()
        assert(camera.targetTexture.width == 8 and camera.aspect == 2)
        assert(camera:WorldToScreenPoint(Engine.Vector3(2, 1, 2)) == Engine.Vector3(6, 3, 2))
        assert(camera:ScreenPointToRay(Engine.Vector3(4, 2, 0)).direction == Engine.Vector3.forward)
        assert(not pcall(Engine.RenderTexture, 0, 4))

        local material = Engine.Material(Engine.Shader.Find("UI/Default"))
        material:SetFloat("_Cut", 0.5)
        material:EnableKeyword("CUT")
        local copy = Engine.Material(material)
        material:SetFloat("_Cut", 1)
        assert(copy:GetFloat(Engine.Shader.PropertyToId("_Cut")) == 0.5 and copy:IsKeywordEnabled("CUT"))
        assert(copy.color == Engine.Color.white and copy.shader.name == "UI/Default")
        assert(Engine.ScreenCapture.CaptureToTexture():GetPixel(0, 0) == Engine.Color.black)
    )");
}

} // namespace
} // namespace Engine
