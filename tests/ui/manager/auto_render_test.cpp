/*
 * Checks how automatic sorting numbers the canvases and renderers beneath a group. Objects are
 * marked for sorting, and the marks are worked off by a later Step or at once by ResortImmediate.
 * The fixture builds Group, Frame, Host and Effect inside one another with a canvas after them,
 * Host counts how often it is sorted, and Orders reads the resulting numbers in hierarchy order.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas.h"
#include "ui/manager/auto_render.h"
#include "ui/manager/renderer_auto_sort.h"
#include "ui/ui_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using Engine::Canvas;
using testing::ElementsAre;
using UI::UIManager;

// Passes the order through unchanged, so it takes up no numbers of its own and the content beneath
// it is numbered as if it were absent.
class Host : public IAutoSort {
public:
    static Description<Host> Describe() { return Engine::Declare<Host, IAutoSort>("Testing.Host"); }

    void ClearAllEvents() override {}
    int sorts = 0;

private:
    int Sort(int /*layer*/, int order) override {
        ++sorts;
        return order;
    }
    bool SortsChildren() const override { return true; }
};

/// A group with an effect, whose renderers were authored at 0 and 5, and then a canvas.
class AutoRenderTest : public Testing::UITest {
protected:
    // The renderers must exist before Init, which captures their authored orders. "Above" is
    // created last so that it follows the effect in the depth-first walk.
    void SetUp() override {
        UITest::SetUp();
        group = UIManager::CreateGroup("Group", "Popups");
        host = UIManager::CreateEmpty("Host", UIManager::CreateEmpty("Frame", group)).AddComponent<Host>();
        effect = SceneObject::CreateChild(host->Owner(), "Effect").AddComponent<UIEffectAutoSort>();
        AddRenderer(0);
        AddRenderer(5);
        effect->Init();
        UIManager::CreateEmptyWithCanvas("Above", group);
    }

    void AddRenderer(int order) {
        SceneObject::CreateChild(effect->Owner(), "").AddComponent<Engine::SpriteRenderer>().sortingOrder =
            order;
    }

    template <class T>
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const Ref<T> sorted : group->GetComponentsInChildren<T>(Inactive::Include)) {
            orders.push_back(sorted->sortingOrder);
        }
        return orders;
    }

    Ref<SceneObject> group;
    Ref<Host> host;
    Ref<UIEffectAutoSort> effect;
};

TEST_F(AutoRenderTest, CanvasesAreNumberedDepthFirstAboveTheirContent) {
    // The effect starts 10 above the group's canvas, giving 0 + 10 + 0 and 0 + 10 + 5. Each
    // further canvas stands 100 above the highest number so far: 15 + 100 = 115, then 215 and 315.
    // Inner is created after Last but lies inside Above, so it comes first. Resorting Last
    // renumbers the whole group.
    RunLua(R"(
        local group = Engine.SceneObject.Find("Group")
        UI.CreateEmptyWithCanvas("Last", group)
        _, inner = UI.CreateEmptyWithCanvas("Inner", UI.CreateEmpty("", UI.GetChild(group, "Above")))
        Quarlow.AutoRender.ResortImmediate(UI.GetChild(group, "Last"))
        assert(inner.overrideSorting and inner.sortingLayerName == "Popups" and inner.sortingOrder == 215))");
    EXPECT_THAT(Orders<Canvas>(), ElementsAre(0, 115, 215, 315));
    EXPECT_THAT(Orders<Engine::Renderer>(), ElementsAre(10, 15));
    EXPECT_EQ(effect->Owner().GetComponentInChildren<Engine::Renderer>()->sortingLayerId,
              group->GetComponent<Canvas>()->sortingLayerId);
}

TEST_F(AutoRenderTest, MarksInOneFrameCauseOneSort) {
    AutoRender::AutoSort(host->Owner());
    AutoRender::AutoSort(panel);
    Step(2);
    // The marks were already worked off by the steps, so nothing is pending and this must not sort
    // again.
    AutoRender::ResortImmediate(group);
    EXPECT_EQ(host->sorts, 1);
}

TEST_F(AutoRenderTest, InactiveContentIsSortedOnceItIsEnabled) {
    effect->Owner().SetActive(false);
    Step();
    // The authored orders are still in place, so the inactive effect was passed over. Activating
    // it is enough to have it sorted; the test sets no mark itself.
    EXPECT_THAT(Orders<Engine::Renderer>(), ElementsAre(0, 5));
    effect->Owner().SetActive(true);
    Step();
    EXPECT_THAT(Orders<Engine::Renderer>(), ElementsAre(10, 15));
}

TEST_F(AutoRenderTest, OnlyNewRenderersHaveTheirOrdersCaptured) {
    Step();
    // Removed at once, so that the second Init no longer finds it.
    Engine::DestroyImmediate(effect->Owner().Child(0));
    AddRenderer(2);
    // The remaining renderer now has order 15 from sorting, but its captured 5 must be kept: 1000
    // + 10 + 5 = 1015, where capturing again would give 1025. The new renderer adds 2 and gets
    // 1012. The copy takes the captured orders along and gives the same pair, and the mesh's
    // listed 50 is added straight to the canvas order, giving 1050.
    effect->Init();
    Engine::Instantiate(*effect, host->Owner())->Init();
    Engine::ReadObject(R"({"components": {"Quarlow.UIMeshAutoSort": {"initSortOrder": [50]}},
                           "children": [{"components": {"Engine.SpriteRenderer": {}}}]})",
                       host->Owner());
    group->GetComponent<Canvas>()->sortingOrder = 1000;
    Step();
    EXPECT_THAT(Orders<Engine::Renderer>(), ElementsAre(1015, 1012, 1015, 1012, 1050));
}

TEST_F(AutoRenderTest, HostsNestedToAnyDepthAreEachSortedOnce) {
    // Each host that wakes finds its group above it, so a chain of hosts costs its length squared to build;
    // a chain of plain objects does not.
    constexpr int kHosts = 5'000;
    // Deep enough that a search calling itself once per level could exhaust the call stack.
    constexpr int kDepth = 100'000;
    SceneObject* below = &host->Owner();
    for (int i = 0; i < kHosts; ++i) {
        below = &SceneObject::CreateChild(*below, "");
        below->AddComponent<Host>();
    }
    // And a plain object beneath a plain object, which is searched for content as deep.
    below = &UIManager::CreateEmpty("Plain", group);
    for (int i = 0; i < kDepth; ++i) {
        below = &SceneObject::CreateChild(*below, "");
    }
    below->AddComponent<Host>();
    SceneObject::CreateChild(*below, "");
    AutoRender::AutoSort(group);
    AutoRender::ResortImmediate(group);
    EXPECT_EQ(below->GetComponent<Host>()->sorts, 1);
    // The chain has one host per level, so the last one found is the deepest.
    EXPECT_EQ(host->Owner().GetComponentsInChildren<Host>().back()->sorts, 1);
}

TEST_F(AutoRenderTest, AGroupWithoutACanvasIsLeftAlone) {
    DestroyImmediate(group->GetComponent<Canvas>());
    Step();
    // Only Above's canvas is left, still at 0 because there is no group canvas to count from.
    EXPECT_THAT(Orders<Canvas>(), ElementsAre(0));
}

} // namespace
