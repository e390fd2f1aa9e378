/*
 * Copies objects, components and assets with Instantiate and checks what the copy shares with its
 * source and what it gets for itself. Sources come from JSON, either as live objects or as
 * templates in which nothing wakes. Witness components record positions or destroy things at the
 * moment a copy wakes, so the tests can tell what is settled before that point. The live object
 * count shows whether a failed or self-destroyed copy left anything over.
 */
#include "engine/scene/content/instantiate.h"

#include "specimens.h"

namespace Engine::Specimens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Instantiation = ContentTest;

TEST_F(Instantiation, RemapsOnlyReferencesIntoTheCopiedTree) {
    const Ref<SceneObject> town = ReadObject(R"({"name": "Town", "children": [
        {"name": "Hero", "components": {"Test.Sample": {"target": "..", "peer": "Pet", "route": [{"place": "Pet"}]}},
         "children": [{"name": "Pet", "active": false, "components": {"Test.Sample": {"target": ".."}}}]}]})");
    const Ref<SceneObject> hero = town->FindChild("Hero");

    // The new parent is the very object being copied, so the copy must not pick itself up as one
    // of the children. Names stay as they are, which gives the path Town/Hero/Hero/Pet.
    const Ref<SceneObject> copy = Instantiate(*hero, hero);

    const Ref<SceneObject> pet = copy->FindChild("Pet");
    const Sample& sample = *copy->GetComponent<Sample>();
    EXPECT_EQ(pet->Path(), "Town/Hero/Hero/Pet");
    EXPECT_FALSE(pet->ActiveSelf());
    // Town lies outside the copied tree, so this reference stays; the ones to Pet and Hero move to
    // their copies.
    EXPECT_EQ(sample.target, town);
    EXPECT_EQ(sample.peer, pet->GetComponent<Sample>());
    EXPECT_EQ(sample.route.at(0)->place.Get(), &pet->GetTransform());
    EXPECT_EQ(sample.peer->target, copy);
}

TEST_F(Instantiation, RequiredComponentsAndTransformSubclassesAreNotDoubled) {
    const Ref<SceneObject> panel = ReadObject(R"({
        "position": [1, 0, 0],
        "components": {"Test.Label": {}, "Test.Sample": {"count": 1}, "Test.Frame": {"size": [3, 4]}},
        "children": [{"components": {"Test.Frame": {"size": [5, 6]}}}]})");

    // Label comes first and already brings in Frame and Sample, so the later entries must fill
    // those instead of adding more. Frame also stands in for the plain transform, which leaves
    // Frame, Label and Sample.
    EXPECT_EQ(panel->Components().size(), 3U);
    EXPECT_EQ(panel->GetComponent<Sample>()->count, 1);
    EXPECT_EQ(panel->GetComponent<Frame>()->size.y, 4);
    EXPECT_EQ(dynamic_cast<Frame&>(panel->Child(0).GetTransform()).size.y, 6);
    // The child has no position of its own, so its world position is the parent's 1.
    EXPECT_EQ(panel->Child(0).GetTransform().Position().x, 1);
}

TEST_F(Instantiation, PlacesTheCopyBeforeItWakes) {
    const Ref<SceneObject> parent = ReadObject(R"({"position": [10, 0, 0], "scale": [2, 2, 2]})");
    SceneObject& source = ReadTemplate(R"({"position": [100, 0, 0], "children": [
        {"position": [1, 0, 0], "components": {"Test.Witness": {}}}]})")
                              .Child(0);
    EXPECT_THAT(Witness::events, IsEmpty());
    std::vector<float> places;
    // Positions are taken during waking, so a copy that was moved only afterwards would record the
    // wrong number.
    Witness::onWake = [&](Witness& witness) { places.push_back(witness.GetTransform().Position().x); };

    Instantiate(source);
    Instantiate(source, parent);
    Instantiate(source, parent, true);
    const Ref<SceneObject> placed = Instantiate(source, {50, 0, 0}, {}, parent);

    // The source has local x 1 under a template at 100. Without a parent it lands at 1; under the
    // parent at 10 with scale 2 it lands at 10 + 2 * 1 = 12. Keeping its world place gives 100 + 1
    // = 101, and an explicit position counts in world space, hence 50.
    EXPECT_THAT(places, ElementsAre(1, 12, 101, 50));
    EXPECT_EQ(placed->GetTransform().LocalScale().x, 1);
}

TEST_F(Instantiation, ACopyMayDestroyItselfAndItsSourceWhileWaking) {
    const Ref<SceneObject> source = ReadTemplate(R"({"components": {"Test.Witness": {}}})");
    Witness::onWake = [&](Witness& witness) {
        DestroyImmediate(source);
        DestroyImmediate(witness.OwnerRef());
    };
    // The copy is gone before Instantiate returns, so the caller receives an empty reference.
    EXPECT_FALSE(Instantiate(*source->GetComponent<Witness>()));
    EXPECT_EQ(ObjectTable::LiveCount(), 0U);
}

TEST_F(Instantiation, AFailedCopyLeavesNothingBehind) {
    SceneObject& source = ReadTemplate(R"({"children": [{"components": {"Test.Sample": {}}}]})");
    // Writes the member directly and so gets past SetLevel, which then throws when the copy's
    // field is set.
    source.GetComponentInChildren<Sample>()->level = -1;
    const std::size_t before = ObjectTable::LiveCount();
    EXPECT_THROW(Instantiate(source), ArgumentError);
    EXPECT_EQ(ObjectTable::LiveCount(), before);
}

TEST_F(Instantiation, CopiesAnAssetAsItsOwnType) {
    // The reference is typed as Clip but holds a SpeechClip, and the copy must keep the derived
    // type. Its line refers to another asset, which is shared and not copied.
    const auto source = ReadAsset<Clip>(R"({"$type": "Test.SpeechClip", "start": 2, "line": {}})");
    source->SetName("Greeting");
    const AssetRef<Clip> copy = Instantiate(*source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Name(), "Greeting");
    EXPECT_EQ(copy->start, 2);
    EXPECT_EQ(copy.As<SpeechClip>()->line, source.As<SpeechClip>()->line);
}

} // namespace
} // namespace Engine::Specimens
