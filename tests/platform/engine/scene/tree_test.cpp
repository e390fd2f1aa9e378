#include "base/errors.h"
#include "probe.h"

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

    EXPECT_EQ(SceneObject::Find("twin"), shown);
    EXPECT_EQ(SceneObject::Find("twin/leaf"), leaf);
    EXPECT_FALSE(SceneObject::Find("/twin"));
    EXPECT_EQ(SceneObject::FindWithTag("Player"), leaf);
    EXPECT_EQ(root->FindChild("twin"), hidden);
    EXPECT_EQ(root->FindChild("twin/leaf"), leaf);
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
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint({14, 2, 0}), {0, 1, 1});

    child.Owner().SetParent(nullptr);
    ExpectNear(child.LocalPosition(), {12, 0, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    ExpectNear(child.LocalEulerAngles(), {0, 90, 0});

    child.Owner().SetParent(parent, false);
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
    EXPECT_TRUE(transform.As<FancyTransform>());
    transform->Translate({1, 0, 0});
    ExpectNear(child.Position(), {2, 2, 3});
}

} // namespace
} // namespace Engine
