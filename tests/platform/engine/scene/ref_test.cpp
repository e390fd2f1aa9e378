/*
 * Compares Ref and AssetRef with each other, with raw pointers and across base and derived types,
 * before and after the object is destroyed. A second test takes a reference to a component whose
 * OnWake destroys its own object, and expects it to be empty.
 */
#include "engine/scene/asset.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Picture : Asset {
    static Description<Picture> Describe() { return Declare<Picture, Asset>("Test.Picture"); }
};

struct Mayfly : Component {
    static Description<Mayfly> Describe() { return Declare<Mayfly, Component>("Test.Mayfly"); }
    void OnWake() override { DestroyImmediate(Owner()); }
};

TEST(Ref, ComparesWithPointersAndOtherKindsOfReference) {
    const AssetRef<Picture> held = MakeAsset<Picture>();
    const AssetRef<Asset> heldAsBase = held;
    const Ref<Picture> weak = held;
    const Object* pointer = held.Get();

    EXPECT_TRUE(weak == pointer && pointer == weak && held == pointer && weak == held.Get());
    EXPECT_TRUE(held == weak && weak == held && heldAsBase == weak && heldAsBase == held);
    EXPECT_TRUE(held != MakeAsset<Picture>() && weak != MakeAsset<Picture>());

    DestroyImmediate(held);
    // After the destruction `weak` turns false, yet it still equals `held` and still differs from
    // a Ref that never named an object.
    EXPECT_TRUE(!weak && held == weak && weak != Ref<Picture>());
}

TEST(Ref, CanBeTakenOfAComponentThatDiedWhileItWasAdded) {
    const Ref<Mayfly> added = SceneObject::Create().AddComponent<Mayfly>();
    EXPECT_FALSE(added);
}

} // namespace
} // namespace Engine
