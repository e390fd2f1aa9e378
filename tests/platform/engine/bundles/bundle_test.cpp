/*
 * Packs small bundles with BundlePacker and opens them from memory, to check loading, searching by
 * name, references between bundles, damage and the manifest. The fixture adds the files, and Input
 * writes the packed bundles and wraps the bytes of one of them as an input of its own. The tests
 * then load through a Bundle, on which the loaded assets depend: when it goes, they are destroyed.
 * Asynchronous requests finish only when Step runs a frame.
 */
#include "base/text.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_manifest.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/memory_input.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::MemoryInput;

// Holds a reference written in JSON as "words:b", the asset "b" of the bundle "words".
struct Note : Asset {
    static Description<Note> Describe() {
        return Declare<Note, Asset>("Test.Note").Field("text", &Note::text);
    }

    AssetRef<TextAsset> text;
};

class BundleTest : public Testing::EngineTest {
protected:
    BundleTest() {
        RegisterType<Note>();
        // "b.txt" goes in before "a.txt", so a result that starts with "a" cannot come from the
        // order of adding.
        packer.Add("words", "b.txt", "second");
        packer.Add("words", "a.txt", "first");
        packer.Add("words", "a.template.json", "{}");
        packer.Add("notes", "far.asset.json", R"({"$type": "Test.Note", "text": "words:b"})");
    }

    // Packs anew at each call, so files that a test has added since are included, and two inputs
    // never share their bytes.
    std::shared_ptr<MemoryInput> Input(const std::string& bundle) {
        packer.Write(data.Path("packed"));
        return std::make_shared<MemoryInput>(data.Read("packed/" + bundle));
    }

    BundlePacker packer;
};

TEST_F(BundleTest, AsynchronousWorkEndsInALaterFrameAndUnloadingDestroysWhatWasLoaded) {
    const auto input = Input("words");
    const auto opening = Bundle::OpenAsync("words", input);
    const auto twin = Bundle::Open("words", Input("words"));
    EXPECT_FALSE(opening->IsDone());
    Step();
    // Moving the result out leaves this pointer as the owner, so the reset further down really
    // ends the bundle.
    std::shared_ptr<Bundle> bundle = std::move(opening->result);
    ASSERT_TRUE(bundle);

    const auto one = bundle->LoadAsync("a", TypeOf<SceneObject>());
    const auto all = bundle->LoadAllAsync(TypeOf<TextAsset>());
    EXPECT_FALSE(one->IsDone() || all->IsDone());
    Step();
    EXPECT_TRUE(one->result.As<SceneObject>());
    // The template is no TextAsset and is left out of the two.
    ASSERT_EQ(all->result.size(), 2U);
    EXPECT_EQ(all->result[0].As<TextAsset>()->Bytes(), "first");

    const auto twinText = twin->Load<TextAsset>("a");
    // This load is still under way when its bundle goes. It must let go of the input at once and
    // yet be reported as done, with nothing in it.
    const auto late = bundle->LoadAsync("b", TypeOf<TextAsset>());
    bundle.reset();
    EXPECT_FALSE(one->result || all->result[0]);
    // The twin was opened from the same contents but has assets of its own, which the other
    // bundle's end must not touch.
    EXPECT_TRUE(twinText);
    EXPECT_EQ(input.use_count(), 1);
    Step();
    EXPECT_TRUE(late->IsDone() && !late->result);
}

TEST_F(BundleTest, AnAssetAskedForByNameIsTheFirstOfAllThatBearIt) {
    packer.Add("twins", "y/same.txt", "y");
    packer.Add("twins", "x/same.txt", "x");
    const auto bundle = Bundle::Open("twins", Input("twins"));
    const auto first = [&](std::string_view name) {
        const AssetRef<TextAsset> found =
            bundle->TryLoadFirstNamed(name, TypeOf<TextAsset>()).As<TextAsset>();
        return found ? found->Bytes() : "none";
    };
    // The path decides, not the order of adding: "x/same.txt" comes before "y/same.txt".
    EXPECT_EQ(first("same"), "x");
    EXPECT_EQ(first("gone"), "none");

    DestroyImmediate(bundle->TryLoadFirstNamed("same", TypeOf<TextAsset>()));
    EXPECT_EQ(first("same"), "x") << "what is gone is loaded again";
    // The search goes by the name an asset bears now, so after the renaming "same" finds the
    // second file.
    bundle->TryLoadFirstNamed("same", TypeOf<TextAsset>()).As<TextAsset>()->SetName("other");
    EXPECT_EQ(first("same"), "y");
    EXPECT_EQ(first("other"), "x");

    const auto late = bundle->LoadFirstNamedAsync("same", TypeOf<TextAsset>());
    EXPECT_FALSE(late->IsDone());
    Step();
    EXPECT_EQ(late->result.As<TextAsset>()->Bytes(), "y");
}

TEST_F(BundleTest, ReferencesLeadIntoTheBundleThatTheFinderGives) {
    const auto words = Bundle::Open("words", Input("words"));
    const auto notes = Bundle::Open("notes", Input("notes"), [&](std::string_view) { return words; });
    EXPECT_EQ(notes->Load<Note>("far")->text, words->Load<TextAsset>("b"));
    // Without a finder the note still loads, only with an empty reference.
    EXPECT_FALSE(Bundle::Open("notes", Input("notes"))->Load<Note>("far")->text);
}

TEST_F(BundleTest, DamageIsAFailedLoadThatNamesTheBundle) {
    const auto cut = Input("words");
    cut->bytes.resize(cut->bytes.size() / 2);
    EXPECT_FALSE(Bundle::Open("words", cut));
    EXPECT_TRUE(engineLog.TakeError("Cannot open the bundle \"words\""));

    const auto flipped = Input("words");
    // The name takes offsets 0 to 4, so 6 is the second byte after it. The damage concerns this
    // entry alone, and "a" must still load.
    flipped->bytes[flipped->bytes.find("b.txt") + 6] ^= 1;
    const auto bundle = Bundle::Open("words", flipped);
    EXPECT_TRUE(bundle->TryLoad("a", TypeOf<TextAsset>()));
    EXPECT_FALSE(bundle->TryLoad("b", TypeOf<TextAsset>()));
    EXPECT_TRUE(engineLog.TakeError("entry \"b.txt\""));
}

TEST_F(BundleTest, TheManifestListsIndirectDependenciesAndSurvivesCircles) {
    packer.Add("ui/a", "x.template.json", R"({"k": [{"k": "@ui/b:x"}, "@builtin:x", "@typo:x", "12:30"]})");
    packer.Add("ui/b", "x.template.json", R"({"k": ["@ui/a:x", "@notes:far"]})");
    packer.Add("words", "plain.json", R"(["@ui/a:x"])");
    // Only "typo" is warned about: "builtin" is known without being packed, and "12:30" has no "@"
    // and is plain text.
    EXPECT_THAT(packer.Warnings(), ElementsAre(testing::HasSubstr("\"typo\"")));

    const auto bundle = Bundle::Open("resources", Input("resources"));
    const BundleManifest::Table& table = bundle->Load<BundleManifest>("AssetBundleManifest")->Dependencies();
    // The way leads from ui/a over ui/b to notes and on to words. ui/b refers back to ui/a, which
    // must neither loop nor list ui/a under itself.
    EXPECT_THAT(table.At("ui/a"), ElementsAre("notes", "ui/b", "words"));
    // The reference in plain.json makes no dependency, so "words" has none.
    EXPECT_THAT(table.At("words"), ElementsAre());

    // "resources" and "builtin" are refused as names although they are well formed, the other two
    // for their form.
    for (const char* name : {"resources", "../up", "a:b", "builtin"}) {
        EXPECT_THROW(packer.Add(name, "a.txt", ""), ArgumentError) << name;
    }
}

} // namespace
} // namespace Engine
