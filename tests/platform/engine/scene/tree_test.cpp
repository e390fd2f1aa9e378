/*
 * Checks the object tree: searches, poses, the order of children and components, and chains of
 * 100,000 levels. The tests change the tree through SceneObject and Transform, then compare it
 * with a plain list kept beside it, with poses worked out by hand, or with the trace that the
 * probes leave. Ref members and locals show what has died, since they turn false once their object
 * is destroyed. DestroyImmediate acts at once, while Destroy waits for the frame that the test
 * then runs.
 */
#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/content/instantiate.h"
#include "probe.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Tree = SceneTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-4F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Tree, SearchesRespectActivityAndTryNamesakes) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> hidden = Spawn("twin", root);
    const Ref<SceneObject> shown = Spawn("twin", root);
    const Ref<SceneObject> leaf = Spawn("leaf", shown);
    hidden->SetActive(false);
    hidden->SetTag("Player");
    leaf->SetTag("Player");

    // Find passes over the inactive twin, while FindChild below gives it, being first in order.
    EXPECT_EQ(SceneObject::Find("twin"), shown);
    EXPECT_EQ(SceneObject::Find("twin/leaf"), leaf);
    EXPECT_FALSE(SceneObject::Find("/twin"));
    EXPECT_EQ(SceneObject::FindWithTag("Player"), leaf);
    EXPECT_EQ(root->FindChild("twin"), hidden);
    // The first twin has no leaf, so the search must go back and try the second.
    EXPECT_EQ(root->FindChild("twin/leaf"), leaf);
    // Leaves out inactive objects unless told to include them; with them the probes are those of
    // both twins and the leaf.
    EXPECT_EQ(root->GetComponentInChildren<Probe>()->OwnerRef(), shown);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(Inactive::Include).size(), 3U);
    EXPECT_EQ(leaf->Path(), "root/twin/leaf");

    shown->SetSiblingIndex(0);
    EXPECT_EQ(hidden->SiblingIndex(), 1);
    EXPECT_THROW(root->Child(2), IndexOutOfRange);
}

TEST_F(Tree, WorldPosesFollowTheParentAndSurviveReparenting) {
    SceneObject& parent = SceneObject::Create("parent");
    Transform& child = SceneObject::CreateChild(parent, "child").GetTransform();
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {0, 0, 1});

    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // The scale takes the child's local (0, 0, 1) to (0, 0, 2), the turn of 90 degrees about y
    // carries z onto x, and the parent's 10 makes it 12.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    // (14, 2, 0) lies (2, 2, 0) from the child; turned back that is (0, 2, 2), and halved by the
    // scale (0, 1, 1).
    ExpectNear(child.InverseTransformPoint({14, 2, 0}), {0, 1, 1});

    // Leaving the parent keeps the world pose, so position, turn and scale all move into the local
    // values.
    child.Owner().SetParent(nullptr);
    ExpectNear(child.LocalPosition(), {12, 0, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    ExpectNear(child.LocalEulerAngles(), {0, 90, 0});

    child.Owner().SetParent(parent, false);
    // Passing false keeps the local pose instead: (12, 0, 0) doubles to 24 along x, which the
    // parent's turn points down -z. The scales multiply to 4.
    ExpectNear(child.Position(), {10, 0, -24});
    ExpectNear(child.LossyScale(), {4, 4, 4});
}

TEST_F(Tree, CyclesAndLoneTransformDestructionAreRefused) {
    const Ref<SceneObject> parent = Spawn("parent");
    parent->SetParent(Spawn("child", parent));
    EXPECT_FALSE(parent->Parent());
    EXPECT_TRUE(engineLog.TakeError("cannot become a child"));

    DestroyImmediate(parent->GetTransform());
    EXPECT_TRUE(parent->GetComponent<Transform>());
    EXPECT_TRUE(engineLog.TakeError("cannot be destroyed"));
}

TEST_F(Tree, ChildrenKeepTheirOrderWhereverOnesLeaveOrMove) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<SceneObject> elsewhere = Spawn("elsewhere");
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back(std::to_string(i));
        SceneObject::CreateChild(parent, expected.back());
    }
    const auto child = [&](const std::string& name) { return parent.FindChild(name); };

    enum class Step { Destroy, MoveAway, ToIndex, Add };
    struct Change {
        Step step;
        std::string name;
        int index = 0;
    };
    // Each row is checked after all its changes, so that some leave several gaps before a read.
    const std::vector<std::vector<Change>> rows = {
        {{Step::Destroy, "0"}},
        {{Step::Destroy, "11"}},
        {{Step::Destroy, "5"}},
        {{Step::Destroy, "3"}, {Step::MoveAway, "7"}, {Step::Destroy, "9"}},
        {{Step::Destroy, "1"}, {Step::Destroy, "2"}, {Step::Add, "a"}},
        {{Step::ToIndex, "a", 0}, {Step::ToIndex, "4", 99}, {Step::Add, "b"}},
        {{Step::Destroy, "6"}, {Step::ToIndex, "b", 1}, {Step::Destroy, "10"}},
        {{Step::Destroy, "a"}, {Step::Destroy, "b"}, {Step::Destroy, "8"}},
        {{Step::Destroy, "4"}, {Step::Add, "c"}, {Step::Add, "d"}},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const Change& change : rows[row]) {
            // Taken before the step, while the name is still at its old place; for Add it is the
            // end and goes unused.
            const auto place = std::ranges::find(expected, change.name);
            switch (change.step) {
            case Step::Destroy:
                DestroyImmediate(child(change.name));
                expected.erase(place);
                break;
            case Step::MoveAway:
                child(change.name)->SetParent(elsewhere);
                expected.erase(place);
                break;
            case Step::ToIndex: {
                child(change.name)->SetSiblingIndex(change.index);
                expected.erase(place);
                // The index counts in the list without the moved child, and one past the end means
                // the end. Row 5, counted from 0, starts as 4 6 8 10 a; "a" to 0 gives a 4 6 8 10,
                // and "4" to 99 is cut to 4, giving a 6 8 10 4.
                const auto index =
                    std::min<std::size_t>(static_cast<std::size_t>(change.index), expected.size());
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index), change.name);
                break;
            }
            case Step::Add:
                SceneObject::CreateChild(parent, change.name);
                expected.push_back(change.name);
                break;
            }
        }
        std::vector<std::string> names;
        for (const Ref<SceneObject> each : parent.Children()) {
            names.push_back(each->Name());
            EXPECT_EQ(each->SiblingIndex(), std::ssize(names) - 1) << each->Name() << " after row " << row;
        }
        EXPECT_EQ(names, expected) << "after row " << row;
        EXPECT_EQ(parent.ChildCount(), std::ssize(expected));
    }
}

// Reads by index between removals count past the gaps without closing the list up; each read is checked
// against a plain list after every change, with none by a walk of the children, which would close it up.
TEST_F(Tree, ReadsByIndexHoldBetweenGapsFromEveryChange) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<SceneObject> elsewhere = Spawn("elsewhere");
    std::vector<Ref<SceneObject>> expected;
    for (int i = 0; i < 40; ++i) {
        expected.emplace_back(SceneObject::CreateChild(parent, std::to_string(i)));
    }
    // A fixed seed repeats the same steps on each run, so a reported step number can be reached
    // again.
    std::uint32_t seed = 7;
    const auto next = [&seed](std::size_t below) {
        seed = seed * 1'664'525 + 1'013'904'223;
        // The product wraps at 32 bits, and the shift drops the low bits, which repeat soonest in
        // such a generator. `below` must not be 0.
        return static_cast<std::size_t>(seed >> 8) % below;
    };
    for (int step = 0; step < 600 && !expected.empty(); ++step) {
        const std::size_t at = next(expected.size());
        const Ref<SceneObject> picked = expected[at];
        switch (next(6)) {
        case 0:
            DestroyImmediate(picked);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 1:
            picked->SetParent(elsewhere);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 2: {
            // May lie past the end: with 5 children `to` goes up to 6, and after the erase leaves
            // 4, everything from 4 up means the end.
            const std::size_t to = next(expected.size() + 2);
            picked->SetSiblingIndex(static_cast<int>(to));
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(std::min(to, expected.size())),
                            picked);
            break;
        }
        case 3:
            expected.emplace_back(SceneObject::CreateChild(parent, "added"));
            break;
        // Taken for 4 and 5, so in about a third of the steps. The three indices are fixed before
        // the first removal: from five children they are 4, 0 and 2, and the 2 then counts in the
        // three that remain. With four or fewer the middle one falls outside the list and is
        // skipped.
        default:
            // Removals from the ends and the middle, with no read between them.
            for (const std::size_t each : {expected.size() - 1, std::size_t{0}, expected.size() / 2}) {
                if (each < expected.size()) {
                    DestroyImmediate(expected[each]);
                    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(each));
                }
            }
            break;
        }
        ASSERT_EQ(parent.ChildCount(), std::ssize(expected)) << "step " << step;
        // One more than the size keeps the modulus above 0 when the list has run empty; an index
        // equal to the size reads nothing.
        for (const std::size_t index : {next(expected.size() + 1), next(expected.size() + 1)}) {
            if (index < expected.size()) {
                ASSERT_EQ(Ref(&parent.Child(static_cast<int>(index))), expected[index]) << "step " << step;
                ASSERT_EQ(expected[index]->SiblingIndex(), static_cast<int>(index)) << "step " << step;
            }
        }
    }
    ASSERT_EQ(parent.ChildCount(), std::ssize(expected));
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(Ref(&parent.Child(static_cast<int>(index))), expected[index]);
        EXPECT_EQ(expected[index]->SiblingIndex(), static_cast<int>(index));
    }
    // Comes last, because the walk closes the gaps that the reads above had to count past.
    EXPECT_TRUE(std::ranges::equal(parent.Children(), expected));
}

TEST_F(Tree, ComponentsKeepTheirOrderWhicheverLeave) {
    SceneObject& object = SceneObject::Create("object");
    std::vector<Ref<Probe>> probes;
    for (int i = 0; i < 6; ++i) {
        probes.emplace_back(object.AddComponent<Probe>());
    }
    for (const int leaving : {1, 3, 0}) {
        DestroyImmediate(probes[static_cast<std::size_t>(leaving)]);
    }
    probes.emplace_back(object.AddComponent<Probe>());
    // The second, fourth and first probes are gone, and the new one joins at the end. The object's
    // own transform stays in front of them all.
    EXPECT_EQ(object.GetComponents<Probe>(), (std::vector{probes[2], probes[4], probes[5], probes[6]}));
    EXPECT_EQ(object.Components().front(), Ref<Component>(&object.GetTransform()));
    DestroyImmediate(probes[6]);
    DestroyImmediate(probes[4]);
    EXPECT_EQ(object.GetComponents<Probe>(), (std::vector{probes[2], probes[5]}));
}

struct FancyTransform : Transform {
    static Description<FancyTransform> Describe() { return Declare<FancyTransform, Transform>("Test.Fancy"); }
};

TEST_F(Tree, ATransformSubclassTakesOverPoseAndReferences) {
    SceneObject& object = SceneObject::Create("a");
    const Transform& child = SceneObject::CreateChild(object, "b").GetTransform();
    const Ref<Transform> transform = object.GetTransform();
    transform->SetPosition({1, 2, 3});
    ExpectNear(child.Position(), {1, 2, 3});

    object.AddComponent<FancyTransform>();
    // The reference taken before now names the transform that took its place, so a move through it
    // still reaches the child.
    EXPECT_TRUE(transform.As<FancyTransform>());
    transform->Translate({1, 0, 0});
    ExpectNear(child.Position(), {2, 2, 3});
}

/// A root "top" over a line of objects named "0", "1", ..., each the only child of the one before, deeper
/// than any call stack would go one frame a level.
struct Chain {
    static constexpr int kDepth = 100'000;

    Chain() : root(SceneObject::Create("top")) {
        SceneObject* below = root.Get();
        for (int i = 0; i < kDepth; ++i) {
            below = &SceneObject::CreateChild(*below, std::to_string(i));
            // The path begins below the root and grows as "0", "0/1", "0/1/2".
            path += (i == 0 ? "" : "/") + std::to_string(i);
        }
        leaf = below;
    }

    Ref<SceneObject> root;
    Ref<SceneObject> leaf;
    /// From the root to the leaf.
    std::string path;
};

TEST_F(Tree, SearchesReachTheEndOfAChainOfAnyDepth) {
    const Chain chain;
    EXPECT_EQ(chain.root->FindChild(chain.path), chain.leaf);
    EXPECT_FALSE(chain.root->FindChild(chain.path + "/more"));
    EXPECT_EQ(SceneObject::Find("/top/" + chain.path), chain.leaf);
    EXPECT_EQ(&chain.leaf->Root(), chain.root.Get());
    EXPECT_TRUE(chain.leaf->IsChildOf(*chain.root));
    EXPECT_EQ(chain.leaf->Path(), "top/" + chain.path);
    EXPECT_EQ(chain.root->GetComponentsInChildren<Transform>().size(), Chain::kDepth + 1U);

    chain.leaf->SetTag("Player");
    EXPECT_EQ(SceneObject::FindWithTag("Player"), chain.leaf);
    EXPECT_EQ(
        RunLua<std::string>(Format(
            R"(return Engine.SceneObject.Find("top").transform:Find("{0}").sceneObject.tag)", chain.path)),
        "Player");
}

TEST_F(Tree, ActivityAndWorldPosesReachTheEndOfAChainOfAnyDepth) {
    const Chain chain;
    chain.leaf->AddComponent<Probe>();
    Probe::TakeTrace();
    chain.root->SetActive(false);
    EXPECT_FALSE(chain.leaf->ActiveInHierarchy());
    chain.root->SetActive(true);
    EXPECT_TRUE(chain.leaf->ActiveInHierarchy());
    // However deep the leaf is, each switch of the root reaches its probe exactly once.
    EXPECT_EQ(Probe::TakeTrace(), Format("{0}.disable {0}.enable", Chain::kDepth - 1));

    Transform& leaf = chain.leaf->GetTransform();
    chain.root->GetTransform().SetPosition({1, 2, 3});
    ExpectNear(leaf.Position(), {1, 2, 3});
    chain.root->GetTransform().SetLocalScale({2, 2, 2});
    // (1, 2, 5) less the root's (1, 2, 3) is (0, 0, 2), halved by the scale. In the same way the
    // world origin becomes (-1, -2, -3) / 2 as the leaf's local position below.
    ExpectNear(leaf.InverseTransformPoint({1, 2, 5}), {0, 0, 1});
    leaf.SetPosition({0, 0, 0});
    ExpectNear(leaf.LocalPosition(), {-0.5F, -1, -1.5F});
}

TEST_F(Tree, ChainsOfAnyDepthAreCopiedAndDestroyed) {
    const Chain chain;
    const Ref<SceneObject> copy = Instantiate(*chain.root);
    const Ref<SceneObject> copiedLeaf = copy->FindChild(chain.path);
    ASSERT_TRUE(copiedLeaf);
    EXPECT_NE(copiedLeaf, chain.leaf);

    DestroyImmediate(copy);
    EXPECT_FALSE(copiedLeaf);
    Destroy(chain.root);
    Frame();
    EXPECT_FALSE(chain.leaf);
}

TEST_F(Tree, AChainOfAnyDepthDiesParentsFirstWhileItsCallbacksChangeIt) {
    const Chain chain;
    const Ref<SceneObject> middle =
        chain.root->FindChild(chain.path.substr(0, chain.path.find("/50000") + 6));
    for (SceneObject* object : {chain.root.Get(), middle.Get(), chain.leaf.Get()}) {
        object->AddComponent<Probe>();
    }
    // Takes the first callbacks out of the way, so that the trace below starts with a plain frame.
    Frame();
    // Mid-walk, the middle's callbacks destroy the leaf at once and hang a new object below the leaf's
    // parent: the leaf keeps its turn, and the newcomer dies unwoken with the rest.
    const Ref<SceneObject> above = chain.leaf->Parent();
    Ref<SceneObject> late;
    Probe::actions["50000.disable"] = [&] { DestroyImmediate(chain.leaf); };
    Probe::actions["50000.destroy"] = [&] {
        late = SceneObject::CreateChild(*above, "late");
        late->AddComponent<Probe>();
    };
    Destroy(chain.root);
    // The deferred destruction lets the frame and late callbacks of this frame run first. Then all
    // disables come before all destroys, each from the top down, and the newcomer leaves no trace.
    EXPECT_EQ(Frame(),
              Format("top.frame 50000.frame {0}.frame top.late 50000.late {0}.late top.disable 50000.disable "
                     "{0}.disable top.destroy 50000.destroy {0}.destroy",
                     Chain::kDepth - 1));
    EXPECT_FALSE(chain.root);
    EXPECT_FALSE(above);
    EXPECT_FALSE(late);
}

TEST_F(Tree, AChainOfAnyDepthMovesBetweenScenesAndGoesWithItsScene) {
    const Chain chain;
    chain.leaf->AddComponent<Probe>();
    const Scene other = Scenes::Create("other");
    chain.root->MoveToScene(other);
    EXPECT_EQ(chain.leaf->GetScene(), other);
    Probe::TakeTrace();
    Scenes::Remove(other);
    // Removing the scene destroys the objects in it, and the moved chain counts among them down to
    // its leaf.
    EXPECT_EQ(Probe::TakeTrace(), Format("{0}.disable {0}.destroy", Chain::kDepth - 1));
    EXPECT_FALSE(chain.root);
}

TEST_F(Tree, AFindAmongManySiblingsGivesTheFirstNamesakeThatLeadsOn) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < 20; ++i) {
        // Even places are twins and odd ones c1 to c19, so "c20" below names nothing. The leaf
        // hangs under the third twin, and the search has to pass over the two before it.
        children.emplace_back(SceneObject::CreateChild(*root, i % 2 == 0 ? "twin" : Format("c{0}", i)));
    }
    const Ref<SceneObject> leaf = SceneObject::CreateChild(*children[4], "leaf");
    // The first look scans, the later ones use the index; each must answer as the first did.
    for (int look = 0; look < 3; ++look) {
        EXPECT_EQ(root->FindChild("twin"), children[0]);
        EXPECT_EQ(root->FindChild("twin/leaf"), leaf);
        EXPECT_EQ(root->FindChild("c19"), children[19]);
        EXPECT_FALSE(root->FindChild("c20"));
    }

    children[2]->SetSiblingIndex(0);
    // Asked twice after the change, so that a first look and a repeated one must both see the new
    // order.
    EXPECT_EQ(root->FindChild("twin"), children[2]);
    EXPECT_EQ(root->FindChild("twin"), children[2]);
    children[2]->SetName("other");
    EXPECT_EQ(root->FindChild("twin"), children[0]);
    EXPECT_EQ(root->FindChild("other"), children[2]);
    DestroyImmediate(children[0]);
    EXPECT_EQ(root->FindChild("twin"), children[4]);
    EXPECT_EQ(root->FindChild("twin"), children[4]);
    children[4]->SetActive(false);
    // FindChild goes through the inactive twin, but Find does not, and no other twin has a leaf.
    EXPECT_EQ(root->FindChild("twin/leaf"), leaf);
    EXPECT_FALSE(SceneObject::Find("twin/leaf"));
}

} // namespace
} // namespace Engine
