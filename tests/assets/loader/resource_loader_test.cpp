/*
 * Exercises ResourceLoader and TemplateLoader on small packed bundles, watching what callbacks
 * hear and what the bundles' counts come to. A load queues work, Step lets frames pass for it, and
 * the fixture's answers list notes the outcome. Handles that a test keeps have to be released, or
 * their instances destroyed, before AllBundlesReleased is expected to hold. The last test starts
 * ResourceLoader by itself to see what happens without a manifest.
 */
#include "assets/loader/loader_fixture.h"
#include "assets/loader/template_loader.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"
#include "support/allocation_counter.h"

namespace Quarlow::Assets {
namespace {

class ResourceLoaderTest : public LoaderTest {
protected:
    /// Notes the answer as "bundle:name of the object".
    LoadHandle Request(const std::string& bundle, const std::string& asset, std::string_view region = {}) {
        // Notes the bundle that was used, not the one asked for, so that a region variant such as
        // "en_door" becomes visible.
        const auto note = [this](Ref<SceneObject> object, LoadHandle, const std::string& used, const auto&) {
            answers.push_back(used + ':' + (object ? object->Name() : "none"));
        };
        return ResourceLoader::LoadAssetAsync<SceneObject>(bundle, asset, note, region);
    }

    std::vector<std::string> answers;
};

TEST_F(ResourceLoaderTest, RequestsAndTasksEachHoldOneCount) {
    EXPECT_TRUE(appLog.Has("Asset: Load Manifest Succeed!"));
    EXPECT_EQ(Request("door", "door"), 2);
    EXPECT_EQ(Request("door", "door"), 3);
    // 5 fits 2 requests, 2 asset tasks and 1 task that opens the bundle; the queue of 4 is then
    // two bundle tasks and two asset tasks. Door depends on shared, so shared is counted alike.
    EXPECT_EQ(CountOf("door"), 5);
    EXPECT_EQ(CountOf("shared"), 5);
    const DebugInfo info = ResourceLoader::GetDebugInfo();
    EXPECT_EQ(info.queueLength, 4);
    EXPECT_THAT(info.assetBundleInfo.back().handers, ElementsAre(2, 3));
    EXPECT_THAT(answers, ElementsAre());

    Step(kAmpleFrames);
    EXPECT_THAT(answers, ElementsAre("door:Sign", "door:Sign"));
    // The counter starts only once both answers are out, so it measures idle frames, which must
    // not allocate.
    const Testing::AllocationCounter allocations;
    Step(3);
    EXPECT_EQ(allocations.Count(), 0U);

    ResourceLoader::ReleaseAsset(2);
    // A repeated release must change nothing: were it counted, door would drop below 1 here and
    // handle 3 would lose its bundle.
    ResourceLoader::ReleaseAsset(2);
    EXPECT_EQ(CountOf("door"), 1);
    EXPECT_EQ(OpenBundleFiles(), 2);
    ResourceLoader::ReleaseAsset(3);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(ResourceLoaderTest, ASharedDependencyStaysUntilBothInstancesAreGone) {
    // A failed load uses up a handle too: if first were 5, second would be 6 and spent 7, with nil
    // for the object.
    RunLua(R"(
        local load = Quarlow.Assets.TemplateLoader.LoadAndInstantiateTemplate
        door, first = load("door", "door")
        gate, second = load("gate", "gate")
        assert(second == first + 1)
        local none, spent = load("door", "absent")
        assert(none == nil and spent == second + 1))");
    EXPECT_TRUE(appLog.TakeError("AssetLoadTask DoSync AssetBundleName = door, assetName = absent"));
    EXPECT_TRUE(appLog.TakeError("door absent"));
    const auto gate = RunLua<Ref<SceneObject>>("return gate");
    const AssetRef<TextAsset> text = gate->GetComponent<Sign>()->text;

    // Door's count of -1 means the loader no longer holds it, while the text, which lies in
    // shared, stays readable because gate still needs it.
    Engine::Destroy(RunLua<Ref<SceneObject>>("return door"));
    Step(kAmpleFrames);
    EXPECT_EQ(CountOf("door"), -1);
    EXPECT_EQ(text->Text(), "Hello");

    Engine::Destroy(gate);
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_FALSE(text);
}

TEST_F(ResourceLoaderTest, AnInstanceThatNeverWokeGivesItsHandleBack) {
    LoadHandle handle = 0;
    const Ref<SceneObject> instance = TemplateLoader::LoadAndInstantiateTemplate("door", "asleep", handle);
    ASSERT_TRUE(instance);
    // The test never releases handle itself. Destroying the instance has to do it, even though the
    // instance never woke.
    Engine::Destroy(instance);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(ResourceLoaderTest, AReleasedRequestNeverCallsBack) {
    // Released before its task starts, while the bundles open and while the asset loads.
    for (int frames = 0; frames < 3; ++frames) {
        const LoadHandle handle = Request("door", "door");
        Step(frames);
        ResourceLoader::ReleaseAsset(handle);
        EXPECT_TRUE(AllBundlesReleased());
    }
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(ResourceLoaderTest, ACallbackMayReleaseItsRequestAndRaise) {
    ResourceLoader::LoadAssetAsync<TextAsset>("shared", "hello",
                                              [](auto text, LoadHandle handle, const auto&...) {
                                                  // The request is given up before the text is read,
                                                  // so the asset has to stay usable until the callback
                                                  // ends. The exception then carries that text into
                                                  // the log.
                                                  ResourceLoader::ReleaseAsset(handle);
                                                  throw InvalidOperation(text->Text());
                                              });
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_TRUE(appLog.TakeError("AssetLoadTask CallBack Exception! InvalidOperation: Hello"));
}

TEST_F(ResourceLoaderTest, AnOvertakenBundleIsUnloadedAndNothingRefersToIt) {
    const LoadHandle waiting = Request("door", "door");
    Step();
    const auto [handle, door] = ResourceLoader::LoadAssetSync<SceneObject>("door", "door");
    // Door and shared are open twice: once for the request begun a frame ago, once for the
    // synchronous load that overtook it. Closing the two late copies leaves 2.
    EXPECT_EQ(OpenBundleFiles(), 4);

    Step(kAmpleFrames);
    EXPECT_EQ(appLog.Lines("already loaded by DoSync").size(), 2U);
    EXPECT_EQ(OpenBundleFiles(), 2);
    EXPECT_THAT(answers, ElementsAre("door:Sign"));
    EXPECT_TRUE(door->GetComponent<Sign>()->text);
    ResourceLoader::ReleaseAsset(waiting);
    ResourceLoader::ReleaseAsset(handle);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(ResourceLoaderTest, FailuresAnswerWithNoneAndAreTriedAgainOnceForgotten) {
    const std::string sound = package.Read("gamedata/main/resources/shared");
    package.Write("gamedata/main/resources/shared", "no archive");
    // Three ways to fail: no such bundle, a file that is no archive, and no such asset. Gate still
    // answers with its object although shared, which it depends on, cannot be opened.
    const LoadHandle handles[] = {Request("absent", "door"), Request("shared", "hello"),
                                  Request("door", "absent"), Request("gate", "gate")};
    Step(kAmpleFrames);
    EXPECT_THAT(answers,
                testing::UnorderedElementsAre("absent:none", "shared:none", "door:none", "gate:Sign"));
    EXPECT_TRUE(engineLog.TakeError("Cannot open the bundle \"shared\""));
    EXPECT_TRUE(appLog.TakeError("AssetBundleLoadTask DoAsync AssetBundleName = absent"));
    EXPECT_TRUE(appLog.TakeError("AssetBundleLoadTask DoAsync AssetBundleName = shared"));
    EXPECT_TRUE(appLog.TakeError("AssetLoadTask DoAsync AssetBundleName = door, assetName = absent"));
    // Failed requests need releasing as well; that makes the loader forget the failure, so the
    // restored file loads below.
    std::ranges::for_each(handles, ResourceLoader::ReleaseAsset);
    EXPECT_TRUE(AllBundlesReleased());

    package.Write("gamedata/main/resources/shared", sound);
    EXPECT_TRUE(ResourceLoader::LoadAssetSync<TextAsset>("shared", "hello").asset);
}

TEST_F(ResourceLoaderTest, ARequestRepeatedFromItsCallbackWaitsForTheNextFrame) {
    int calls = 0;
    LoadAssetCallBack<TextAsset> retry = [&](auto, LoadHandle handle, const auto&...) {
        ResourceLoader::ReleaseAsset(handle);
        // A repeat taken up in the same frame would run the count to 3 within the single Step
        // below. The bound also ends the chain while the bundles are being released.
        if (++calls < 3) {
            ResourceLoader::LoadAssetAsync<TextAsset>("absent", "text", retry);
        }
    };
    ResourceLoader::LoadAssetAsync<TextAsset>("absent", "text", retry);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_TRUE(appLog.TakeError("AssetBundleName = absent"));
}

TEST_F(ResourceLoaderTest, ARegionVariantIsChosenWhereThereIsOne) {
    ResourceLoader::SetRegionFlag("en");
    // The four cases: door has an "en" variant, gate has none and uses its plain bundle, an
    // explicit "kr" wins over the flag, and "jp", which has no variant, goes to plain door and not
    // to "en".
    Request("door", "door");
    Request("gate", "gate");
    Request("door", "door", "kr");
    Request("door", "door", "jp");
    Step(kAmpleFrames);
    EXPECT_THAT(answers,
                testing::UnorderedElementsAre("en_door:English", "gate:Sign", "kr/door:Korean", "door:Sign"));
    EXPECT_EQ(ResourceLoader::LoadAssetSync<SceneObject>("door", "door").asset->Name(), "English");
}

TEST_F(ResourceLoaderTest, CharacterModelsComeFromTheirOwnPackages) {
    EXPECT_TRUE(package.Exists("gamedata/live2d/live2d/hero"));
    EXPECT_EQ(ResourceLoader::LoadAssetSync<TextAsset>("live2d/hero", "hero").asset->Text(), "Hero");
    EXPECT_EQ(ResourceLoader::LoadAssetSync<TextAsset>("overseas_live2d/hero", "hero").asset->Text(),
              "Overseas hero");
}

TEST_F(ResourceLoaderTest, ASpriteIsTheFirstOfItsOwnName) {
    using Engine::Sprite;
    // Asked for as a plain Asset, the path "a/coin" leads to the sprite, but as a Sprite only the
    // name "coin" does, as the failing load below shows.
    const Ref<Sprite> first = ResourceLoader::LoadAssetSync<Asset>("icons", "a/coin").asset.As<Sprite>();
    Ref<Sprite> later;
    ResourceLoader::LoadAssetAsync<Sprite>("icons", "coin",
                                           [&](Ref<Sprite> sprite, auto...) { later = sprite; });
    Step(kAmpleFrames);
    ASSERT_TRUE(first);
    EXPECT_EQ(later, first);
    EXPECT_EQ(ResourceLoader::LoadAssetSync<Sprite>("icons", "coin").asset, first);
    EXPECT_FALSE(ResourceLoader::LoadAssetSync<Sprite>("icons", "a/coin").asset);
    EXPECT_TRUE(appLog.TakeError("assetName = a/coin"));
}

TEST_F(ResourceLoaderTest, TearDownDropsWorkAtEveryStage) {
    for (int frames = 0; frames < 3; ++frames) {
        Request("door", "door");
        Request("gate", "gate");
        ResourceLoader::LoadSceneAsync("town", "town", nullptr, nullptr, Engine::LoadSceneMode::Additive);
        Step(frames);
        ResourceLoader::OnDestroy();
        EXPECT_TRUE(AllBundlesReleased());
    }
    EXPECT_THAT(answers, ElementsAre());

    Request("gate", "gate");
    ResourceLoader::LoadAssetAsync<TextAsset>("shared", "hello", [](const auto&...) {
        // Here the teardown comes from inside a callback: the Loader object goes and the work is
        // dropped while an answer is still being delivered.
        Engine::DestroyImmediate(SceneObject::Find("Loader"));
        ResourceLoader::OnDestroy();
    });
    EXPECT_TRUE(AllBundlesReleased());
}

using LoaderStartTest = Testing::ClientTest;

TEST_F(LoaderStartTest, WithoutAManifestBundlesLoadOnTheirOwn) {
    PackBundles({{"shared", {{"hello.txt", "Hello"}}}});
    // Removed after packing and before mounting, so that Init finds no manifest to load.
    std::filesystem::remove(package.Path("gamedata/main/resources/resources"));
    MountContent();
    Component& host = SceneObject::Create().GetTransform();
    std::optional<bool> success;
    ResourceLoader::Init([&](Routine routine) { return host.StartRoutine(std::move(routine)); },
                         [&](bool loaded) { success = loaded; });
    ASSERT_TRUE(StepUntil([&] { return success.has_value(); }));
    EXPECT_FALSE(*success);
    EXPECT_TRUE(appLog.TakeError("AssetBundleName = resources"));
    EXPECT_TRUE(appLog.TakeError("Asset: Load Manifest Failed!"));
    EXPECT_TRUE(ResourceLoader::LoadAssetSync<TextAsset>("shared", "hello").asset);
}

} // namespace
} // namespace Quarlow::Assets
