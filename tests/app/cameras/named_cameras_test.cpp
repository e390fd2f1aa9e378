/*
 * Loads small scenes from JSON and checks how cameras are found by the name on their tags, how
 * points cross from one camera to another, and how scripts read scene configs. Expected errors are
 * taken from the log, and the Lua parts assert inside the script. The expected numbers follow from
 * the sizes written in the scenes.
 */
#include "app/cameras/camera_tag.h"
#include "app/cameras/global_cameras.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

namespace Quarlow {
namespace {

using NamedCamerasTest = Testing::ClientTest;

TEST_F(NamedCamerasTest, TheFirstTagKeepsANameUntilItDies) {
    constexpr std::string_view kScene = R"({"objects": [
        {"name": "Eye", "components": {"Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "Main"}}},
        {"name": "Blind", "components": {"Quarlow.CameraTag": {"cameraName": "Main"}}}]})";
    // Loading the same text twice makes four tags claim one name, and Blind has no camera to offer
    // for it.
    const Engine::Scene first = LoadScene(kScene, "first");
    const Engine::Scene second = LoadScene(kScene, "second");
    for (const char* line : {"Main 相机已存在", "first True True", "second True True", "active is first"}) {
        EXPECT_TRUE(appLog.TakeError(line)) << line;
    }

    // The second scene goes first: its tags lost the name, so their end must not clear the entry
    // that the first scene holds.
    Engine::Scenes::Remove(second);
    EXPECT_EQ(GlobalCameras::GetCamera("Main")->Owner().GetScene(), first);
    Engine::Scenes::Remove(first);
    EXPECT_FALSE(GlobalCameras::GetCamera("Main"));

    LoadScene(kScene, "third");
    // Destroys the camera alone, while its tag lives on. The lookup must then give nil rather than
    // a dead object, and a nil name must give nil too.
    Engine::DestroyImmediate(GlobalCameras::GetCamera("Main"));
    RunLua(
        R"(assert(Quarlow.GlobalCameras.GetCamera("Main") == nil and Quarlow.GlobalCameras.GetCamera(nil) == nil))");
}

TEST_F(NamedCamerasTest, AMissingOrChangedNameIsLogged) {
    const Engine::Scene scene = LoadScene(R"({"objects": [
        {"name": "A", "components": {"Engine.Camera": {}, "Quarlow.CameraTag": {}}},
        {"name": "B", "components": {"Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "B"}}},
        {"name": "C", "components": {"Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "C"}}}]})");
    EXPECT_TRUE(appLog.TakeError("相机名字不能为空！"));

    // The names change after the tags have registered, so their removal meets a name that is empty
    // and one, "D", that was not registered. Each case has its own error.
    SceneObject::Find("B")->GetComponent<CameraTag>()->cameraName = "";
    SceneObject::Find("C")->GetComponent<CameraTag>()->cameraName = "D";
    Engine::Scenes::Remove(scene);
    EXPECT_TRUE(appLog.TakeError("相机名字为空"));
    EXPECT_TRUE(appLog.TakeError("相机已被删除"));
}

TEST_F(NamedCamerasTest, PointsCrossBetweenCamerasThroughTheViewport) {
    LoadScene(R"({"objects": [
        {"name": "Main", "components": {"Engine.Camera": {"orthographic": true, "orthographicSize": 5},
                                        "Quarlow.CameraTag": {"cameraName": "Main"}}},
        {"name": "Map", "components": {"Engine.Camera": {"orthographic": true, "orthographicSize": 50},
                                       "Quarlow.CameraTag": {"cameraName": "Map"}}}]})");
    // The texture gives the map camera an aspect of 2, so with a half height of 50 its view spans
    // -100 to 100 across and -50 to 50 up.
    const auto texture = Engine::MakeAsset<Engine::RenderTexture>(Engine::RenderTextureDescriptor{200, 100});
    GlobalCameras::GetCamera("Map")->SetTargetTexture(texture);
    // In the first check a height of 2.5 in a view from -5 to 5 is 0.75 of the viewport, which is
    // 75 of the texture's 100 rows. The second check goes back the same way. The last two use
    // names that match no camera, one by its case alone, and get zeros. The helper also compares
    // the number of results, so a missing or extra one fails.
    RunLua(R"(
        local Cameras, Screen = Quarlow.GlobalCameras, Engine.Screen
        local function check(want, ...)
            assert(select("#", ...) == #want)
            for i, got in ipairs{...} do assert(math.abs(got - want[i]) < 1e-3, got) end
        end
        check({100, 75}, Cameras.WorldToScreenPoint("Main", "Map", 0, 2.5, 10))
        check({0, 2.5, 10}, Cameras.ScreenToWorldPoint("Map", "Main", 100, 75, 10))
        check({Screen.width / 4, Screen.height, 3}, Cameras.ScreenToScreenPoint("Map", "Main", 50, 100, 3))
        check({100, -50, 7}, Cameras.ViewToWorldPoint("Map", 1, 0, 7))
        check({200, 50}, Cameras.viewToScreenPoint("Map", 1, 0.5, 7))
        check({0, 0}, Cameras.WorldToScreenPoint("Main", "main", 1, 2, 3))
        check({0, 0, 0}, Cameras.ViewToWorldPoint("None", 1, 2, 3)))");
}

TEST_F(NamedCamerasTest, ScriptsReadTheConfigsAndHearOfDragChanges) {
    Engine::Layers::SetName(9, "Furniture");
    LoadScene(R"({"objects": [{"name": "Yard", "components": {
        "Quarlow.DragSceneConfig": {"maxY": 3}, "Quarlow.BoxColiderConfig": {"borderMax": [4, 5]}}}]})");
    // The first change to MinX comes before the callback is set and is not heard. Then 2 + 3 gives
    // 5.0 and 2 + 10 gives 12.0, so the callback sees the new value. A callback that raises makes
    // the assignment raise, yet MinY already holds 7.
    RunLua(R"(
        local yard = Engine.SceneObject.Find("Yard")
        assert(Quarlow.BoxColiderConfig.GetBoxColiderConfig(yard).BorderMax.y == 5)
        assert(Quarlow.ZoomSceneConfig.GetZoomSceneConfig(yard) == nil)
        assert(Quarlow.Layers.FurnitureLayerID == 9 and Quarlow.Layers.InvisibleLayerID == -1)

        local drag, seen = Quarlow.DragSceneConfig.GetDragSceneConfig(yard), {}
        drag.MinX = 1
        drag:SetConfigChangedCallback(function(self) self[#self + 1] = drag.MinX + drag.MaxY end, seen)
        drag.MinX = 2
        drag.MaxY = 10
        assert(table.concat(seen, " ") == "5.0 12.0")
        drag:SetConfigChangedCallback(function() error("refused") end)
        assert(not pcall(function() drag.MinY = 7 end) and drag.MinY == 7))");
}

} // namespace
} // namespace Quarlow
