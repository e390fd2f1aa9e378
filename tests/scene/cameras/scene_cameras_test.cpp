/*
 * Checks the scene camera scripts: movement callbacks for Lua, the follower's border, shared low
 * resolution images, the opening camera's fog and profile, full dialogs and captures to a file.
 * Objects are read from JSON, stepped through frames, and judged by their effect on global state
 * such as the screen size, lighting settings, shared render textures or a tagged camera. As that
 * state outlasts a single object, tests that loop set the display again or destroy their objects
 * before the next round.
 */
#include "app/cameras/global_cameras.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/graphics/screen_capture.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/transform.h"
#include "render/post/global_render_textures.h"
#include "scene/cameras/first_scene_camera.h"
#include "scene/cameras/full_dialog_camera.h"
#include "scene/cameras/low_resolution_cameras.h"
#include "scene/cameras/screen_to_file.h"
#include "support/client/client_test.h"

namespace Quarlow::G7::Camera {
namespace {

using Engine::Screen;
using Render::GlobalRenderTextures;
using SceneCamerasTest = Testing::ClientTest;

// Wraps the component list in a nameless object, so `components` is the inside of a JSON object
// without its braces.
Ref<SceneObject> ObjectWith(const std::string& components) {
    return Engine::ReadObject(R"({"components": {)" + components + "}}");
}

TEST_F(SceneCamerasTest, MovesReachTheScripts) {
    LoadScene(R"({"objects": [{"name": "Eye", "position": [1, 0, 0], "components": {
        "Quarlow.G7.Camera.BaseSceneCamera": {}, "Quarlow.G7.Camera.YardSceneCamera": {}}}]})");
    // Moves the eye from 1 to 3 before a callback is set. The yard camera still reports this move
    // later, as 3 - 1 = 2, while the base camera does not.
    RunLua(R"(eye = Engine.SceneObject.Find("Eye"); eye.transform.position = Engine.Vector3(3, 0, 0))");
    Step();
    // The first yard call moves the eye to 5, which tests a move made inside a callback; the
    // second destroys the eye, which tests that the scripts survive losing their object.
    RunLua(R"(
        local Cameras = Quarlow.G7.Camera
        base, yard = {}, {}
        Cameras.BaseSceneCamera.GetBaseSceneCamera(eye):SetTransformChangedCallback(
            function(self) self[#self + 1] = eye.transform.position.x end, base)
        Cameras.YardSceneCamera.GetYardSceneCamera(eye):SetTransformChangedCallback(function(self, delta)
            self[#self + 1] = delta.x
            if #self == 1 then eye.transform.position = Engine.Vector3(5, 0, 0) else Engine.Object.DestroyImmediate(eye) end
        end, yard))");
    // Three steps give a repeated report time to show up; both lists must still hold a single
    // entry.
    Step(3);
    RunLua(R"(
        assert(#yard == 1 and yard[1] == 2, "the move before the callback counts, and the callback's own does not")
        assert(#base == 1 and base[1] == 5, "the other way round")
        eye.transform.position = Engine.Vector3(4, 0, 0))");
    // The yard's delta is 4 - 5 = -1, so its own move to 5 was taken as the new starting point
    // although it was not reported.
    Step(2);
    RunLua("assert(#base == 2 and yard[2] == -1)");
}

TEST_F(SceneCamerasTest, AFollowerIsPutBackInsideItsBorderOnceItHasMoved) {
    LoadScene(R"({"objects": [
        {"name": "Border", "position": [10, 0, 0], "scale": [9, 9, 9],
         "components": {"Engine.BoxCollider": {"center": [0, 5, 0], "size": [4, 2, 1]}}},
        {"name": "Eye", "components": {"Quarlow.G7.Camera.CameraFollow": {"cameraBorder": "/Border"}}}]})");
    const Ref<Transform> eye = SceneObject::Find("Eye")->GetTransform();
    // The border runs over x = 10 ± 2 and y = 5 ± 1: the collider's centre and size count, the
    // object's scale of 9 does not, and z is left alone. The first pair lies outside the border
    // but stays put, because the eye has not moved yet.
    for (const auto& [moved, kept] : {std::pair<Vector3, Vector3>{{0, 0, 0}, {0, 0, 0}},
                                      {{0, 0, -30}, {8, 4, -30}},
                                      {{50, 50, 1}, {12, 6, 1}},
                                      {{9, 5, 1}, {9, 5, 1}}}) {
        eye->SetPosition(moved);
        Step();
        EXPECT_EQ(eye->Position(), kept);
    }
}

TEST_F(SceneCamerasTest, LowResolutionCamerasShareTheirImage) {
    for (const auto& [type, size] :
         {std::pair<std::string, Vector2Int>{"DungeonSceneObjectCamera", {520, 240}},
          {"FirstSceneCameraForEdit", {1040, 480}}}) {
        // The cameras change the screen size itself, so the second round needs the full display
        // back.
        Screen::SetDisplay(2340, 1080, 2340);
        const auto scene = ObjectWith(
            R"("Engine.Camera": {"backgroundColor": [1, 0, 0]}, "Quarlow.G7.Camera.)" + type + R"(": {})");
        // With the higher depth this camera draws after the scene camera, and the scene's red
        // still has to reach the screen through the shared image.
        const auto lights =
            ObjectWith(R"("Engine.Camera": {"depth": 1}, "Quarlow.G7.Camera.FirstLightMeshCamera": {})");
        Step();

        // 2340 x 1080 scaled to a height of 240 is 520 wide, and to 480 it is 1040.
        const Ref<Engine::RenderTexture> shared = GlobalRenderTextures::SceneRenderTexture();
        EXPECT_EQ(Vector2Int(shared->Width(), shared->Height()), size) << type;
        EXPECT_EQ(Vector2Int(Screen::Width(), Screen::Height()), size) << type;
        EXPECT_EQ(Engine::ScreenCapture::ReadPixels().At(0, 0), ToColor32(Color::Red())) << type;
        Engine::DestroyImmediate(scene);
        Engine::DestroyImmediate(lights);
    }
}

TEST_F(SceneCamerasTest, TheSpriteMaskGetsTheDungeonsShadows) {
    const auto shadows = Engine::MakeAsset<Engine::RenderTexture>();
    // Set before the step, so that the mask camera finds a shadow texture to pass to its material.
    GlobalRenderTextures::SetDungeonSceneObjectRT(shadows);
    const auto mask =
        ObjectWith(R"("Engine.Camera": {}, "Quarlow.DungeonSceneObjectSpriteMaskCamera": {"dungeonMat": {}})")
            ->GetComponent<DungeonSceneObjectSpriteMaskCamera>();
    Step();
    EXPECT_EQ(Screen::Width(), 426);
    EXPECT_EQ(mask->dungeonMat->GetTexture("_SceneShadowMap"), shadows.Get());
}

TEST_F(SceneCamerasTest, TheOpeningCameraStartsFromTheScenesFogAndDrivesItsProfile) {
    auto& lighting = Engine::LightingSettings::Current();
    // Set before the camera exists: the scene's 12 has to win over the 99 in the component's data.
    lighting.fogStartDistance = 12;
    const auto object = ObjectWith(R"("Engine.CameraProfileBehaviour": {"profile": {}},
        "Quarlow.G7.Camera.FirstSceneCamera": {"fogStart": 99, "shadowDistance": 7, "bloomThreshold": 0.25,
                                               "chromaticAberrationIntensity": 0.9})");
    const auto camera = object->GetComponent<FirstSceneCamera>();
    const auto profile = object->GetComponent<Engine::CameraProfileBehaviour>()->profile;
    // Changed after loading, so the component's value drives the lighting from here on, unlike the
    // start distance.
    camera->fogEnd = 50;
    Step();
    EXPECT_EQ(lighting.fogStartDistance, 12);
    EXPECT_EQ(lighting.fogEndDistance, 50);
    EXPECT_EQ(Engine::QualitySettings::shadowDistance, 7);
    EXPECT_NEAR(profile->bloom.ThresholdLinear(), 0.25, 1e-4);
    // The component asks for 0.9, but the profile keeps its 0.1 until the effect is switched on.
    EXPECT_EQ(profile->chromaticAberration.intensity, 0.1F);

    camera->isChromaticAberrationActive = true;
    Step();
    EXPECT_TRUE(profile->chromaticAberration.enabled);
    EXPECT_EQ(profile->chromaticAberration.intensity, 0.9F);
}

TEST_F(SceneCamerasTest, TheCameraIsOffUntilTheLastFullDialogCloses) {
    const std::string dialog = R"("Quarlow.G7.Camera.FullDialogCamera": {})";
    // With no main camera to switch off, the dialog component removes itself.
    const auto early = ObjectWith(dialog);
    Step();
    EXPECT_FALSE(early->GetComponent<FullDialogCamera>());

    const auto main = ObjectWith(R"("Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "Main"})");
    const Ref<Engine::Camera> camera = GlobalCameras::GetCamera("Main");
    const auto first = ObjectWith(dialog);
    const auto second = ObjectWith(dialog);
    // One dialog is still open, so the camera must stay off. Deactivating the second counts as
    // closing it, just as destroying does.
    Engine::DestroyImmediate(first);
    EXPECT_FALSE(camera->Enabled());
    second->SetActive(false);
    EXPECT_TRUE(camera->Enabled());

    Engine::DestroyImmediate(main);
    // The check at the top of the second round shows that the additive load left the component in
    // place; only the single load removes it, even though its object is inactive.
    for (const auto mode : {Engine::LoadSceneMode::Additive, Engine::LoadSceneMode::Single}) {
        EXPECT_TRUE(second->GetComponent<FullDialogCamera>());
        Engine::Scenes::AnnounceLoaded(Engine::Scenes::Active(), mode);
        Step();
    }
    EXPECT_FALSE(second->GetComponent<FullDialogCamera>());
}

TEST_F(SceneCamerasTest, ACaptureLeavesTheCameraItsTarget) {
    const auto camera =
        ObjectWith(R"("Engine.Camera": {"backgroundColor": [0, 1, 0]})")->GetComponent<Engine::Camera>();
    camera->SetTargetTexture(Engine::MakeAsset<Engine::RenderTexture>());
    // A Ref turns false once its object is destroyed, so the later check shows that the capture
    // did not destroy the texture it set aside.
    const Ref<Engine::RenderTexture> target = camera->TargetTexture();

    const auto image = Engine::Image::Decode(ScreenToFile::Capture(camera, 6, 4));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 6);
    // The last pixel of a 6 x 4 image, which shows that the picture was filled to its far corner.
    EXPECT_EQ(image->At(5, 3), ToColor32(Color::Green()));
    EXPECT_TRUE(target);
    EXPECT_EQ(camera->TargetTexture(), target);
}

} // namespace
} // namespace Quarlow::G7::Camera
