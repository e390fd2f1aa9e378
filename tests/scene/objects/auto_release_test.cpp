/*
 * Checks when an object that owns an asset load reports its destruction and gives that load back.
 * Spawned doors append bundle and label to one shared list, so its entries show the order and
 * number of the reports. The tests vary whether a door ever woke, how it is destroyed and what a
 * listener does meanwhile, and each ends by requiring that no bundle is still held.
 */
#include "scene/objects/auto_release.h"

#include "assets/loader/resource_loader.h"
#include "core/helpers/scene_object_helper.h"
#include "engine/scene/content/instantiate.h"
#include "scene/objects/game_scene_manager.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow {
namespace {

using testing::ElementsAre;

class AutoReleaseTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        StartLoader({{"props", {{"door.template.json", R"({"name": "Door"})"}}}});
    }

    /// A door that owns its load, and notes its destruction in `heard`.
    Ref<SceneObject> SpawnDoor(const std::string& label, Ref<SceneObject> parent = {}) {
        const auto [handle, door] = Assets::ResourceLoader::LoadAssetSync<SceneObject>("props", "door");
        const Ref<SceneObject> object = Engine::Instantiate(*door, parent);
        // The lease made from the handle goes to the attached component, which is why no test
        // releases the load itself.
        AutoRelease::Attach(*object, "props", label, Assets::AssetLease(handle))
            .DestroyEvent()
            .Subscribe([this](const std::string& bundle, const std::string& name) {
                heard.push_back(bundle + "/" + name);
            });
        return object;
    }

    std::vector<std::string> heard;
};

TEST_F(AutoReleaseTest, ReportsOnceWhetherItWokeOrNot) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& shelf = SceneObject::CreateChild(root, "Shelf");
    shelf.SetActive(false);
    SpawnDoor("awake", root);
    SpawnDoor("asleep", shelf);
    GameSceneManager::AddBaseRootBehavior(root);

    // The door under the inactive shelf reports inside this call, the awake one only during the
    // next step.
    Common::SceneObjectHelper::DestroyObject(root);
    EXPECT_THAT(heard, ElementsAre("props/asleep"));
    Step();
    EXPECT_THAT(heard, ElementsAre("props/asleep", "props/awake"));
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(AutoReleaseTest, OneThatNeverWokeReportsOnlyUnderARootBehaviourButAlwaysGivesBackItsLoad) {
    for (const bool marked : {false, true}) {
        SceneObject& root = SceneObject::Create("Root");
        SceneObject& shelf = SceneObject::CreateChild(root, "Shelf");
        shelf.SetActive(false);
        SpawnDoor(marked ? "marked" : "plain", shelf);
        if (marked) {
            GameSceneManager::AddBaseRootBehavior(root);
        }
        // Both passes write to the same list, so a report from the plain door would show up ahead
        // of props/marked.
        Engine::DestroyImmediate(root);
    }
    EXPECT_THAT(heard, ElementsAre("props/marked"));
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(AutoReleaseTest, AListenerMayDestroyTheObjectAndFail) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.SetActive(false);
    const Ref<SceneObject> door = SpawnDoor("door", shelf);
    const Ref<AutoRelease> release = door->GetComponent<AutoRelease>();
    // Destroys the door in the middle of its own report and then throws. The list must still hold
    // one entry, the error must reach the log and the lease must be given back.
    release->DestroyEvent().Subscribe([door](const auto&, const auto&) {
        Engine::DestroyImmediate(door);
        throw InvalidOperation("slammed");
    });

    release->ClearAllEvents();
    EXPECT_TRUE(appLog.TakeError("slammed"));
    EXPECT_THAT(heard, ElementsAre("props/door"));
    EXPECT_TRUE(AllBundlesReleased());
}

} // namespace
} // namespace Quarlow
