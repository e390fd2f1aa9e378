/*
 * Runs scene loads and unloads against small scene files in a scratch folder, advancing frames by
 * hand until an operation ends. Operations queue up and take effect in the order they were
 * started, so a test can start several and wait for the last. Witness events give the order in
 * which scenes wake and die. Failed loads must end as well, without touching the scenes already
 * loaded.
 */
#include "engine/scene/content/scene_loader.h"

#include "engine/scene/content/asset_library.h"
#include "engine/scene/frame_loop.h"
#include "specimens.h"
#include "support/scratch_folder.h"

namespace Engine::Specimens {
namespace {

using testing::ElementsAre;

// Writes three good scenes, each with one witness named after the scene, and one that fails on the
// unknown field "mass".
class SceneLoading : public ContentTest {
protected:
    SceneLoading() {
        for (const std::string name : {"town", "cave", "hud"}) {
            folder.Write(name + ".scene.json",
                         R"({"objects": [{"name": ")" + name + R"(", "components": {"Test.Witness": {}}}]})");
        }
        folder.Write("broken.scene.json", R"({"objects": [{"name": "Rock", "mass": 1}]})");
        // Opened only after the files exist, which is why the member is an optional.
        library.emplace(folder.Path());
    }

    std::shared_ptr<SceneLoader::Operation> Start(std::string_view name, LoadSceneMode mode) {
        return SceneLoader::LoadAsync(library->Load<SceneAsset>(name), mode);
    }

    // Gives up after ten frames, so an operation that never ends fails the test instead of hanging
    // it.
    static void Finish(const AsyncOperation& operation) {
        for (int frame = 0; frame < 10 && !operation.IsDone(); ++frame) {
            FrameLoop::RunFrame(0.02);
        }
        ASSERT_TRUE(operation.IsDone());
    }

    // Declared before the library so that it is destroyed after it.
    Testing::ScratchFolder folder;
    std::optional<FolderLibrary> library;
};

TEST_F(SceneLoading, EveryRootIsThereBeforeAnyWakes) {
    bool found = false;
    // The only witness sits on the first root and looks for a child of the last one, so a loader
    // that woke roots one by one would not find it.
    Witness::onWake = [&](Witness&) { found = static_cast<bool>(SceneObject::Find("/Last/Child")); };
    ReadScene("town", R"({"objects": [{"components": {"Test.Witness": {}}},
                                      {"name": "Last", "children": [{"name": "Child"}]}]})");
    EXPECT_TRUE(found);
}

TEST_F(SceneLoading, LoadsRunInOrderAndASingleOneReplacesAllButSurvivors) {
    const Scene town = SceneLoader::LoadFile(folder.Path("town.scene.json"));
    SceneObject::Create("Keeper").KeepAcrossScenes();
    const auto hud = Start("hud", LoadSceneMode::Additive);
    const auto cave = Start("cave", LoadSceneMode::Single);

    // One frame is enough for some progress, but not for the scene to appear.
    FrameLoop::RunFrame(0.02);
    EXPECT_FALSE(hud->IsDone());
    EXPECT_GT(hud->Progress(), 0);
    EXPECT_FALSE(SceneObject::Find("hud"));
    Finish(*hud);
    // The replacing load was started second and must not have removed anything yet.
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(town, hud->scene));
    EXPECT_EQ(Scenes::Active().Name(), "town");

    // Set after hud has woken, so only cave spawns an object. That object belongs to cave, which
    // must therefore be the active scene before its objects wake.
    Witness::onWake = [](Witness&) { SceneObject::Create("Spawned"); };
    Finish(*cave);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(cave->scene));
    // The old scenes go in reverse order of loading, and both are gone before the new one wakes.
    EXPECT_THAT(Witness::events,
                ElementsAre("wake town", "wake hud", "destroy hud", "destroy town", "wake cave"));
    EXPECT_EQ(SceneObject::Find("Spawned")->GetScene().Name(), "cave");
    EXPECT_TRUE(SceneObject::Find("Keeper"));
}

TEST_F(SceneLoading, AFailedLoadEndsAndLeavesTheLoadedScenes) {
    const Scene town = SceneLoader::Load(*library->Load<SceneAsset>("town"));
    const auto broken = Start("broken", LoadSceneMode::Single);
    const auto unloaded = Start("cave", LoadSceneMode::Single);
    // Takes the asset away while its load is still waiting in the queue.
    library->Unload(library->Load<SceneAsset>("cave"));

    // This load was started last, so once it has ended the broken one must have ended too.
    Finish(*unloaded);

    EXPECT_TRUE(broken->IsDone());
    EXPECT_FALSE(broken->scene);
    EXPECT_FALSE(unloaded->scene);
    EXPECT_TRUE(log.TakeError(R"(broken.scene.json, object "Rock", field "mass")"));
    EXPECT_TRUE(log.TakeError("unloaded"));
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(town));
}

TEST_F(SceneLoading, UnloadingEndsInALaterFrameAndTheSceneMayLoadAgain) {
    const Scene town = SceneLoader::Load(*library->Load<SceneAsset>("town"));
    const auto unload = SceneLoader::UnloadAsync(town);
    // A second request for the same scene is allowed and gets an operation that ends as well.
    const auto again = SceneLoader::UnloadAsync(town);
    EXPECT_TRUE(town);

    Finish(*again);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(town);
    // The handle no longer refers to a loaded scene, so no operation is returned.
    EXPECT_FALSE(SceneLoader::UnloadAsync(town));
    Finish(*Start("town", LoadSceneMode::Additive));
    EXPECT_THAT(Witness::events, ElementsAre("wake town", "destroy town", "wake town"));
}

} // namespace
} // namespace Engine::Specimens
