/*
 * Checks how ResourceLoader loads and unloads whole scenes, from the order of its callbacks to the
 * bundle counts left behind. Load passes callbacks that write to calls, and the tests compare that
 * list once frames have passed. Additive loads live side by side, while a successful Single load
 * replaces what was there before.
 */
#include "assets/loader/loader_fixture.h"
#include "base/format.h"

namespace Quarlow::Assets {
namespace {

using Engine::Scenes;
using enum Engine::LoadSceneMode;

class SceneLoadingTest : public LoaderTest {
protected:
    LoadHandle Load(const std::string& bundle, const std::string& scene, Engine::LoadSceneMode mode) {
        // A note ends in "..." while the operation still runs, so "load town..." is a progress
        // call and "load town" the final one.
        const auto noting = [this](const char* verb) {
            return [this, verb](const Engine::AsyncOperation& operation, LoadHandle, const std::string&,
                                const std::string& name, auto...) {
                calls.push_back(Format("{0} {1}{2}", verb, name, operation.IsDone() ? "" : "..."));
            };
        };
        return ResourceLoader::LoadSceneAsync(bundle, scene, noting("load"), noting("unload"), mode);
    }

    std::vector<std::string> calls;
};

TEST_F(SceneLoadingTest, AnUnloadWaitsForItsLoadAndBothReportEachFrame) {
    ResourceLoader::UnLoadSceneAsync(Load("town", "town", Additive));
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_THAT(calls,
                ElementsAre("load town...", "load town...", "load town", "unload town...", "unload town"));
    EXPECT_FALSE(Scenes::Find("town"));
}

TEST_F(SceneLoadingTest, ASingleLoadTakesOverEarlierRequestsAndFreesThemBeforeItsLastCall) {
    const LoadHandle town = Load("town", "town", Additive);
    std::vector<int> townCounts;
    const auto note = [&](const auto&...) { townCounts.push_back(CountOf("town")); };
    const LoadHandle cave = ResourceLoader::LoadSceneAsync("cave", "cave", note, nullptr, Single);
    // This unload is asked for while cave's Single load is already queued, and that load removes
    // town itself. The last note therefore stays "load town", with no unload reported.
    ResourceLoader::UnLoadSceneAsync(town);
    Step(kAmpleFrames);
    EXPECT_EQ(calls.back(), "load town");
    EXPECT_THAT(townCounts, ElementsAre(1, 1, 0));
    EXPECT_FALSE(Scenes::Find("town"));
    EXPECT_EQ(SceneObject::Find("Sign")->GetComponent<Sign>()->text->Text(), "Hello");

    ResourceLoader::UnLoadSceneAsync(cave);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(SceneLoadingTest, AFailedLoadIsNeverReportedDoneAndStrandsNothing) {
    Load("cave", "cave", Single);
    Step(kAmpleFrames);
    for (const auto& [bundle, scene] : {std::pair("absent", "cave"), {"town", "absent"}, {"town", "ruin"}}) {
        calls.clear();
        ResourceLoader::UnLoadSceneAsync(Load(bundle, scene, Single));
        Step(kAmpleFrames);
        // Each also holds for an empty list. The first two cases must make no call at all, since
        // one would name cave or absent; only ruin gets as far as reporting progress.
        EXPECT_THAT(calls, testing::Each(std::string("load ruin...")));
        EXPECT_TRUE(
            appLog.TakeError(Format("Load Failed! AssetBundleName = {0}, sceneName = {1}", bundle, scene)));
        EXPECT_TRUE(appLog.TakeError("SceneUnLoadTask"));
        EXPECT_EQ(CountOf(bundle), -1);
        EXPECT_TRUE(Scenes::Find("cave"));
        EXPECT_EQ(CountOf("cave"), 1);
    }
    EXPECT_TRUE(appLog.TakeError("AssetBundleLoadTask DoAsync AssetBundleName = absent"));
    EXPECT_TRUE(engineLog.TakeError("ruin.scene.json"));

    ResourceLoader::UnLoadSceneAsync(Load("town", "town", Single));
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(SceneLoadingTest, CallbacksThatRaiseStopNothing) {
    const auto raise = [](const auto&...) { throw InvalidOperation("no"); };
    ResourceLoader::UnLoadSceneAsync(ResourceLoader::LoadSceneAsync("town", "town", raise, raise, Additive));
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_TRUE(appLog.TakeError("SceneLoadTask UnLoadCallBack Exception! InvalidOperation: no"));
    EXPECT_TRUE(appLog.TakeError("SceneLoadTask LoadCallBack Exception! InvalidOperation: no"));
    // All five calls that town makes in the first test raise here, 3 for loading and 2 for
    // unloading; less the two errors taken above, 3 remain.
    EXPECT_EQ(appLog.TakeErrors().size(), 3U);
}

} // namespace
} // namespace Quarlow::Assets
