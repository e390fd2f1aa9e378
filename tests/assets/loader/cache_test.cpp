/*
 * Checks the two caches in front of the resource loader, one for instances of templates and one
 * for sprites. Users are told apart by id, with -1 for synchronous requests, and release by a key
 * that joins bundle and name, such as "doordoor". Synchronous requests are answered during the
 * call and asynchronous ones in later frames; the tests note the answers in a list, so their order
 * and number can be checked.
 */
#include "assets/loader/asset_buffer.h"
#include "assets/loader/loader_fixture.h"
#include "assets/loader/sprite_buffer.h"
#include "base/format.h"
#include "engine/graphics/sprite.h"

namespace Quarlow::Assets {
namespace {

using AssetsCache::AssetBuffer;
using AssetsCache::SpriteBuffer;

class CacheTest : public LoaderTest {
protected:
    static AssetBuffer& Buffer() { return *AssetBuffer::Instance(); }

    /// Notes the answer as "caller bundle:name of the object".
    auto Noting(int caller) {
        return [this, caller](auto object, const std::string& bundle, const std::string&) {
            answers.push_back(Format("{0} {1}:{2}", caller, bundle, object ? object->Name() : "none"));
        };
    }

    std::vector<std::string> answers;
};

TEST_F(CacheTest, UsersShareOneParkedInstanceUntilTheLastHasLeft) {
    const Ref<SceneObject> parked = Buffer().GetAssetSync("door", "door");
    EXPECT_FALSE(parked->ActiveInHierarchy());
    Buffer().ReleaseAsset("doordoor", -1);
    // No frame has passed since the release, so the same instance is handed out again instead of a
    // new one.
    EXPECT_EQ(Buffer().GetAssetSync("door", "door"), parked);
    Buffer().GetAssetAsync(1, "door", "door", Noting(1));
    // Even a cached object is not delivered inside the asynchronous call.
    EXPECT_THAT(answers, ElementsAre());
    Step(2);
    EXPECT_THAT(answers, ElementsAre("1 door:Sign"));
    EXPECT_EQ(CountOf("door"), 1);

    Buffer().ReleaseAsset("doordoor", 1);
    Step(2);
    // User 1 has left, but the synchronous request still holds the instance under -1.
    EXPECT_TRUE(parked);
    Buffer().ReleaseAsset("doordoor", -1);
    EXPECT_TRUE(AllBundlesReleased());
    // A reference to a destroyed object tests false.
    EXPECT_FALSE(parked);
    EXPECT_THROW(Buffer().ReleaseAsset("doordoor", -1), KeyNotFound);
}

TEST_F(CacheTest, ASynchronousRequestAnswersThoseThatStillWait) {
    Buffer().GetAssetAsync(1, "door", "door", Noting(1));
    Buffer().GetAssetAsync(2, "door", "door", Noting(2));
    EXPECT_THROW(Buffer().GetAssetAsync(2, "door", "door", Noting(2)), DuplicateKey);
    Buffer().ReleaseAsset("doordoor", 1);
    const Ref<SceneObject> parked = Buffer().GetAssetSync("door", "door", Noting(3));
    // The synchronous caller is answered first, then user 2, who was still waiting; user 1 left
    // before any answer. When the earlier load completes it must neither answer again nor add a
    // second instance beside the parked one.
    EXPECT_THAT(answers, ElementsAre("3 door:Sign", "2 door:Sign"));
    Step(kAmpleFrames);
    EXPECT_EQ(answers.size(), 2U);
    EXPECT_EQ(parked->Parent()->ChildCount(), 1);
}

TEST_F(CacheTest, CallbacksMayAddAndRemoveOthersAndRaise) {
    // While the answers are being given out, this one removes user 2, who then hears nothing, and
    // asks again under its own id, which is free by that time.
    Buffer().GetAssetAsync(1, "door", "door", [&](auto...) {
        Buffer().ReleaseAsset("doordoor", 2);
        Buffer().GetAssetAsync(1, "door", "door", Noting(1));
    });
    Buffer().GetAssetAsync(2, "door", "door", Noting(2));
    Buffer().GetAssetAsync(3, "door", "door", [](auto...) { throw InvalidOperation("in the completion"); });
    Buffer().GetAssetAsync(4, "door", "door", [](auto...) { throw InvalidOperation("in the pass"); });
    Buffer().GetAssetAsync(5, "door", "door", Noting(5));
    Step(kAmpleFrames);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("1 door:Sign", "5 door:Sign"));
    // The two errors surface in different logs, and neither may keep user 5 from its answer.
    EXPECT_TRUE(appLog.TakeError("in the completion"));
    EXPECT_TRUE(engineLog.TakeError("in the pass"));
}

TEST_F(CacheTest, ARegionVariantIsAnsweredUnderTheRequestedName) {
    ResourceLoader::SetRegionFlag("en");
    Buffer().GetAssetAsync(1, "door", "door", Noting(1));
    Step(kAmpleFrames);
    // The object comes from the bundle "en_door", but the answer names "door", the bundle that was
    // asked for.
    EXPECT_THAT(answers, ElementsAre("1 door:English"));
    Buffer().ReleaseAsset("doordoor", 1);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(CacheTest, AMissingTemplateIsAnsweredWithNoneButRaisesWhenAskedForAtOnce) {
    Buffer().GetAssetAsync(1, "door", "absent", Noting(1));
    Step(kAmpleFrames);
    Buffer().GetAssetAsync(2, "door", "absent", Noting(2));
    // The synchronous request raises instead of calling back, so 3 is missing from the answers.
    EXPECT_THROW(Buffer().GetAssetSync("door", "absent", Noting(3)), NullReference);
    Step(kAmpleFrames);
    EXPECT_THAT(answers, ElementsAre("1 door:none", "2 door:none"));
    EXPECT_EQ(appLog.TakeErrors().size(), 2U);
    // Failed requests count as users as well, including the one that raised, which is entered
    // under -1.
    for (const int id : {1, 2, -1}) {
        Buffer().ReleaseAsset("doorabsent", id);
    }
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(CacheTest, SpritesAreCachedMissingOnesIncluded) {
    SpriteBuffer::GetSpriteAsync(-1, "icons", "gem", Noting(-1));
    SpriteBuffer::GetSpriteAsync(1, "icons", "gem", Noting(1));
    // This user leaves before the sprite arrives and so gets no answer.
    SpriteBuffer::ReleaseSprite("iconsgem", -1);
    Step(kAmpleFrames);
    SpriteBuffer::GetSpriteSync("icons", "absent", Noting(2));
    SpriteBuffer::GetSpriteSync("icons", "absent", Noting(3));
    EXPECT_THAT(answers, ElementsAre("1 icons:gem", "2 icons:none", "3 icons:none"));
    // The second request for the absent sprite is answered from the cache, without another load or
    // error.
    EXPECT_EQ(appLog.TakeErrors().size(), 1U);

    const auto [handle, gem] = ResourceLoader::LoadAssetSync<Engine::Sprite>("icons", "gem");
    SpriteBuffer::ReleaseSprite("iconsgem", 1);
    Step(kAmpleFrames);
    // The direct load still holds the sprite, so the cache's release must not destroy it.
    EXPECT_TRUE(gem);
    ResourceLoader::ReleaseAsset(handle);
    // The entry for the absent sprite was not released, so it must not hold its bundle.
    EXPECT_TRUE(AllBundlesReleased());
}

} // namespace
} // namespace Quarlow::Assets
