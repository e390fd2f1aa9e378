/*
 * Runs a long random mix of loads, cache requests, scene changes and releases, then checks that
 * every bundle has been given back. Act either makes a request or undoes an earlier one; each
 * request leaves a closure in undo that returns it. Answers call Act again, so requests and
 * releases also happen in the middle of the loader's own callbacks.
 */
#include "assets/loader/asset_buffer.h"
#include "assets/loader/loader_fixture.h"
#include "base/random.h"

#include <set>

namespace Quarlow::Assets {
namespace {

using AssetsCache::AssetBuffer;
using Engine::LoadSceneMode;

class RandomSequenceTest : public LoaderTest {
protected:
    struct Address {
        std::string bundle;
        std::string name;
    };

    // Returns a reference so that Act can swap the picked element in place. The choices must not
    // be empty.
    template <class Choices>
    std::ranges::range_reference_t<Choices&> Pick(Choices& choices) {
        return choices[random.Next(static_cast<int>(std::size(choices)))];
    }

    Address PickTemplate() {
        // The last two cannot be loaded: one lacks the template, the other the whole bundle.
        const Address all[] = {{"door", "door"}, {"gate", "gate"}, {"gate", "absent"}, {"absent", "door"}};
        return Pick(all);
    }

    /// Whatever is delivered has its dependency loaded.
    static void CheckWhole(Ref<SceneObject> object) {
        EXPECT_TRUE(!object || object->GetComponent<Sign>()->text);
    }

    void LoadAtOnce() {
        const auto [bundle, name] = PickTemplate();
        const auto loaded = ResourceLoader::LoadAssetSync<SceneObject>(bundle, name);
        // Keeps whether the load succeeded, so that the release can check that nothing done in
        // between has destroyed the object or made one appear.
        undo.push_back([loaded, found = static_cast<bool>(loaded.asset)] {
            EXPECT_EQ(static_cast<bool>(loaded.asset), found);
            CheckWhole(loaded.asset);
            ResourceLoader::ReleaseAsset(loaded.handle);
        });
    }

    void LoadLater() {
        const auto [bundle, name] = PickTemplate();
        const auto answer = [this](Ref<SceneObject> object, LoadHandle handle, const auto&...) {
            // A handle may be answered once at most, and not after its release, since the undo
            // closure takes it out of the set. As the handle is added only after the call below
            // returns, an answer given inside that call would fail here too.
            EXPECT_EQ(awaited.erase(handle), 1U);
            CheckWhole(object);
            Act();
        };
        const LoadHandle handle = ResourceLoader::LoadAssetAsync<SceneObject>(bundle, name, answer);
        awaited.insert(handle);
        undo.push_back([this, handle] {
            awaited.erase(handle);
            ResourceLoader::ReleaseAsset(handle);
        });
    }

    void UseCache() {
        const auto [bundle, name] = PickTemplate();
        // A new id each time, because the cache raises on an id that already waits for the same
        // key.
        const int id = AssetBuffer::NextId();
        AssetBuffer::Instance()->GetAssetAsync(id, bundle, name,
                                               [this](Ref<SceneObject> object, const auto&...) {
                                                   CheckWhole(object);
                                                   Act();
                                               });
        undo.push_back([key = bundle + name, id] { AssetBuffer::Instance()->ReleaseAsset(key, id); });
    }

    void ChangeScene() {
        const Address all[] = {{"town", "town"}, {"cave", "cave"}, {"town", "ruin"}, {"absent", "cave"}};
        const auto& [bundle, name] = Pick(all);
        const auto mode = random.Next(2) == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive;
        const LoadHandle handle = ResourceLoader::LoadSceneAsync(bundle, name, nullptr, nullptr, mode);
        undo.push_back([handle] { ResourceLoader::UnLoadSceneAsync(handle); });
    }

    void Act() {
        constexpr std::array kRequests = {&RandomSequenceTest::LoadAtOnce, &RandomSequenceTest::LoadLater,
                                          &RandomSequenceTest::UseCache, &RandomSequenceTest::ChangeScene};
        // The more requests are open, the likelier a release: with none it is always a request,
        // with two a request in 6 of 8 cases, and with eight or more always a release.
        if (random.Next(8) >= std::ssize(undo)) {
            (this->*Pick(kRequests))();
        } else {
            // Moving the picked closure to the end gives releases in random order with a cheap
            // removal. It runs before it is popped, so a release must not call Act, which could
            // change the vector meanwhile.
            std::swap(Pick(undo), undo.back());
            undo.back()();
            undo.pop_back();
        }
    }

    // The fixed seed gives the same numbers on each run.
    Random random{7};
    /// Each gives back one request.
    std::vector<std::function<void()>> undo;
    std::set<LoadHandle> awaited;
};

TEST_F(RandomSequenceTest, EndsWithEveryCountAtZeroAndNoFileOpen) {
    Engine::EngineLog::SetEchoEnabled(false);
    Engine::EngineLog::SetStackTraceEnabled(Engine::LogType::Exception, false);
    for (int i = 0; i < 3000; ++i) {
        Act();
        // With 0 to 2 frames between actions, some requests are undone before they are answered.
        Step(random.Next(3));
        CheckWhole(SceneObject::Find("Sign"));
    }
    Step(kAmpleFrames * 5);
    // After the queue has drained, each load that was not released must have had its answer.
    EXPECT_THAT(awaited, ElementsAre());
    for (const auto& release : undo) {
        release();
    }
    // Loading in single mode replaces the scenes that are still open; this last one is then given
    // back at once.
    ResourceLoader::UnLoadSceneAsync(
        ResourceLoader::LoadSceneAsync("cave", "cave", nullptr, nullptr, LoadSceneMode::Single));
    EXPECT_TRUE(AllBundlesReleased());
    // Errors are expected, but only about the names that were chosen to fail.
    EXPECT_THAT(appLog.TakeErrors(), testing::Each(testing::ContainsRegex("= (absent|ruin)")));
    EXPECT_THAT(engineLog.TakeErrors(), testing::Each(testing::HasSubstr("ruin.scene.json")));
}

} // namespace
} // namespace Quarlow::Assets
