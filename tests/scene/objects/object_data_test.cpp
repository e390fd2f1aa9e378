/*
 * Checks components that carry data placed in a scene: click targets, baked lighting and a
 * timeline clip that posts a notification. Each test loads a scene from JSON and reaches the
 * component through Lua, C++ or both. The lighting test also depends on the global lighting
 * settings, which it changes between storing and restoring.
 */
#include "engine/scene/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "scene/objects/serialized_light_map_data.h"
#include "support/client/client_test.h"

namespace Quarlow {
namespace {

using ObjectDataTest = Testing::ClientTest;

TEST_F(ObjectDataTest, ScriptsFindTheClicksOfActiveObjects) {
    // The second child is inactive, so the search returns one click; Yard itself has none, and
    // asking it directly gives nil.
    LoadScene(R"({"objects": [{"name": "Yard", "children": [
        {"components": {"Quarlow.G7.Scene.SceneObjectClick": {"sceneName": "shop", "intData2": 2}}},
        {"active": false, "components": {"Quarlow.G7.Scene.SceneObjectClick": {}}}]}]})");
    RunLua(R"(
        local Click, yard = Quarlow.G7.Scene.SceneObjectClick, Engine.SceneObject.Find("Yard")
        local clicks = Click.GetObjectClicksInChildren(yard)
        assert(#clicks == 1 and clicks[1].SceneName == "shop" and clicks[1].IntData2 == 2)
        assert(Click.GetSceneObjectClick(yard) == nil))");
}

TEST_F(ObjectDataTest, ACopyRestoresTheBakedLighting) {
    LoadScene(R"({"objects": [{"name": "House",
        "components": {"Quarlow.SerializedLightMapData": {"bakedLightList": ["Lamp"]}},
        "children": [
            {"name": "Wall", "components": {"Engine.MeshRenderer": {"lightmapIndex": 1, "lightmapScaleOffset": [2, 2, 0, 1]}}},
            {"name": "Door", "components": {"Engine.MeshRenderer": {}}},
            {"name": "Lamp", "components": {"Engine.Light": {}}}]}]})");
    auto& lighting = Engine::LightingSettings::Current();
    const auto baked = Engine::MakeAsset<Engine::Texture2D>();
    lighting.lightmaps = {{baked, baked}, {baked, baked}};
    // Storing reads the renderers and the global settings as they are now, so the two light maps
    // have to be set before this script runs.
    RunLua(R"(
        data = Quarlow.SerializedLightMapData.GetSerializedLightMapData(Engine.SceneObject.Find("House"))
        data:StoreRendererInfo()
        data:StoreLightMapData())");
    lighting.lightmaps.clear();
    lighting.lightmapsMode = Engine::LightmapsMode::CombinedDirectional;
    RunLua("data:StoreLightMapData()"); // Keeps the textures, and takes the mode.

    // The restore below must act on the copy's own Wall, so the stored reference has to follow the
    // copy instead of pointing back into House.
    const Ref<SceneObject> copy = Engine::Instantiate(*SceneObject::Find("House"));
    const auto data = copy->GetComponent<SerializedLightMapData>();
    const auto wall = copy->FindChild("Wall")->GetComponent<Engine::MeshRenderer>();
    const auto door = copy->FindChild("Door")->GetComponent<Engine::MeshRenderer>();
    // Both renderers get a wrong index. Wall returns to its stored 1, while Door, which had no
    // light map when the data was stored, keeps the 7.
    wall->lightmapIndex = door->lightmapIndex = 7;
    wall->lightmapScaleOffset = {};
    data->RestoreRendererInfo();
    EXPECT_EQ(wall->lightmapIndex, 1);
    EXPECT_EQ(wall->lightmapScaleOffset, Vector4(2, 2, 0, 1));
    EXPECT_EQ(door->lightmapIndex, 7);

    lighting = {};
    // The current list decides how many entries are restored. Three slots against two stored pairs
    // throw and leave slot 0 empty; one slot takes the first pair and the list does not grow to
    // two.
    lighting.lightmaps.resize(3);
    EXPECT_THROW(data->RestoreLightMapData(), IndexOutOfRange);
    EXPECT_FALSE(lighting.lightmaps[0].color);
    lighting.lightmaps.resize(1);
    data->RestoreLightMapData();
    ASSERT_EQ(lighting.lightmaps.size(), 1U);
    EXPECT_EQ(lighting.lightmaps[0].color, baked);
    EXPECT_EQ(lighting.lightmapsMode, Engine::LightmapsMode::CombinedDirectional);
    EXPECT_EQ(wall->StaticBatchRoot(), copy);

    data->DeleteBakedLight();
    EXPECT_FALSE(copy->GetComponentInChildren<Engine::Light>());
}

TEST_F(ObjectDataTest, ABattleClipPostsItsTextUnchanged) {
    // The script stubs the two globals that the clip uses, so it must run before the scene loads
    // and starts the timeline. table.pack records the argument count, which keeps the nil in the
    // middle visible as part of n == 3.
    RunLua(R"(
        Common = {n_BaseFirstSceneTimeLine = 41}
        LuaNotificationCenter = {PostNotification = function(...) posted = table.pack(...) end})");
    LoadScene(R"json({"objects": [{"components": {"Engine.PlayableDirector": {"playOnEnable": true,
        "timeline": {"tracks": [{"clips": [{"asset": {"$type": "Quarlow.G7.BaseBattleScene.BaseBattleSceneClip",
                                                      "userInfo": "\") error(\""}}]}]}}}}]})json");
    Step(2);
    // The text would close a quoted Lua string and call error if it were pasted into a chunk, so
    // its arrival intact shows that it travels as a value.
    RunLua(
        R"lua(assert(posted.n == 3 and posted[1] == 41 and posted[2] == nil and posted[3] == '") error("'))lua");
}

} // namespace
} // namespace Quarlow
