/*
 * Tests an object pool, a walk over scene objects, a shuffle and rectangle helpers. The walk is
 * the delicate part: its callback may add children or destroy the whole tree, and the tree may be
 * far deeper than a call stack would bear.
 */
#include "core/helpers/extension_methods.h"
#include "core/helpers/object_pool.h"
#include "core/helpers/scene_object_helper.h"
#include "support/client/client_test.h"

#include <set>

namespace Quarlow::Common {
namespace {

using HelpersTest = Testing::ClientTest;

TEST_F(HelpersTest, ThePoolLendsTheOldestObjectAndTakesEachBackOnce) {
    ObjectPool<int> pool;
    int* first = pool.Get();
    int* second = pool.Get();
    pool.Release(second);
    pool.Release(first);
    // The second release of the same object is logged and ignored. Had it been queued twice, the
    // third Get below would hand out first again.
    pool.Release(first);
    pool.Release(nullptr);
    EXPECT_TRUE(appLog.TakeError("Release p is not used") && appLog.TakeError("Release p is null"));
    // Released objects come back first in, first out: second was returned before first.
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_NE(pool.Get(), first);
}

TEST_F(HelpersTest, AWalkSurvivesAnActionThatChangesTheTree) {
    LoadScene(R"({"objects": [{"name": "r", "children": [
        {"name": "a", "children": [{"name": "b"}]}, {"name": "c", "children": [{"name": "x"}]}]}]})");
    std::string visited;
    SceneObjectHelper::HandleSceneObjectRecursion(SceneObject::Find("r"), [&](SceneObject& object) {
        visited += object.Name();
        if (object.Name() == "a") {
            SceneObject::CreateChild(object, "n");
        } else if (object.Name() == "c") {
            // Destroying the root from within c ends the walk, so x is not visited. The child n,
            // added while a was handled, is visited after b.
            Engine::DestroyImmediate(object.Root());
        }
    });
    EXPECT_EQ(visited, "rabnc");
}

TEST_F(HelpersTest, AWalkReachesTheEndOfAChainOfAnyDepth) {
    // Recursion with a call for each level could exhaust the stack at this depth.
    constexpr int kDepth = 100'000;
    SceneObject* below = &SceneObject::Create("0");
    const Ref<SceneObject> top = below;
    for (int i = 1; i < kDepth; ++i) {
        below = &SceneObject::CreateChild(*below, std::to_string(i));
    }
    int visited = 0;
    std::string last;
    SceneObjectHelper::HandleSceneObjectRecursion(top, [&](SceneObject& object) {
        ++visited;
        last = object.Name();
    });
    EXPECT_EQ(visited, kDepth);
    EXPECT_EQ(last, std::to_string(kDepth - 1));
}

TEST_F(HelpersTest, ShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    // With six equally likely orders, the chance that 200 shuffles miss one is about 6 ×
    // (5/6)^200, or roughly 1 in 10^15.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        ExtensionMethods::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"abc", "acb", "bac", "bca", "cab", "cba"}));
}

TEST(ExtensionMethodsTest, BordersCountAsInsideButNotAsOverlap) {
    EXPECT_TRUE(ExtensionMethods::Contains({0, 0, 4, 4}, {0, 0, 4, 4}));
    // The rectangles are position and size: the second spans 1 to 5 across and so passes the first
    // one's edge at 4.
    EXPECT_FALSE(ExtensionMethods::Contains({0, 0, 4, 4}, {1, 0, 4, 4}));
    // These two share just the edge at 2, which is no overlap.
    EXPECT_FALSE(ExtensionMethods::Overlap({0, 0, 2, 2}, {2, 0, 2, 2}));
    EXPECT_TRUE(ExtensionMethods::Overlap({0, 0, 2, 2}, {1, 1, 2, 2}));
    // The squared distance, 3² + 4² = 25, without a root.
    EXPECT_EQ(ExtensionMethods::Dist2({1, 2}, {4, 6}), 25);
}

} // namespace
} // namespace Quarlow::Common
