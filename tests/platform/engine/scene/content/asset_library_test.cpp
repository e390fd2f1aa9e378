/*
 * Loads assets from scratch folders and from a library made up in memory, through Resources as
 * well as through FolderLibrary directly. The tests write files, open the folder and then load by
 * name and type, since the type helps decide which file is meant. They follow references between
 * files, including circles, and check how long assets live, how errors name their source, and how
 * importers that return several parts behave. Files that cannot be read as plain ones must fail on
 * loading, not on opening the folder.
 */
#include "engine/scene/content/asset_library.h"

#include "base/format.h"
#include "engine/scene/content/asset_importer.h"
#include "engine/scene/content/font.h"
#include "engine/scene/content/resources.h"
#include "specimens.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <sys/stat.h>

namespace Engine::Specimens {
namespace {

using testing::HasSubstr;

class Libraries : public ContentTest {
protected:
    /// What the action raises, with the error's type.
    static std::string FailureOf(const std::function<void()>& action) {
        // Catches the engine's own errors only; any other exception leaves the helper and fails
        // the test.
        try {
            action();
        } catch (const Base::Error&) {
            return Base::DescribeCurrentException();
        }
        return "no error";
    }

    Testing::ScratchFolder folder;
};

TEST_F(Libraries, LoadByNameAndTypeOnceUntilUnloaded) {
    folder.Write("channel.txt", "\xEF\xBB\xBFnone\n");
    folder.Write("a/channel.txt", "nested");
    folder.Write("ui/channel.font.json", R"({"lineHeight": 2})");
    folder.Write("ui/v1.2.xml", "<a/>");
    Resources::Open(folder.Path());

    // The file starts with a three-byte UTF-8 byte order mark, which Text drops and Bytes keeps: 3
    // + 5 = 8 bytes.
    const auto text = Resources::Load<TextAsset>("channel");
    EXPECT_EQ(text->Text(), "none\n");
    EXPECT_EQ(text->Bytes().size(), 8U);
    EXPECT_EQ(Resources::Load<TextAsset>("channel"), text);
    EXPECT_EQ(Resources::Load<TextAsset>("a/channel")->Text(), "nested");
    // The requested type picks the font over the text file of the same name, and files in
    // subfolders are found without their folder.
    EXPECT_EQ(Resources::Load<Font>("channel")->lineHeight, 2);
    // Only the file's extension is cut off, so a name may contain dots itself.
    EXPECT_EQ(Resources::Load<TextAsset>("v1.2")->Name(), "v1.2");
    EXPECT_FALSE(Resources::Load<SceneObject>("channel"));
    EXPECT_FALSE(Resources::Load<TextAsset>("ui/../channel"));

    // Unloading ends the asset even though this reference still points to it, and the next load
    // reads the file anew.
    Resources::Unload(text);
    EXPECT_FALSE(text);
    EXPECT_EQ(Resources::Load<TextAsset>("channel")->Text(), "none\n");
}

// The hero refers to itself and to intro, intro to outro, and outro back to both. The field's type
// decides what a name means: "hero" in a line is the text file, while "@hero" in actor is the
// template.
TEST_F(Libraries, FilesMayReferToEachOtherAndGoWithTheirLibrary) {
    folder.Write(
        "hero.template.json",
        R"({"components": {"Test.Sample": {"clips": ["intro"], "peer": "@hero"}, "Test.Witness": {}}})");
    folder.Write("intro.asset.json", R"({"$type": "Test.SpeechClip", "line": "hero", "next": "@outro"})");
    folder.Write("outro.asset.json", R"({"$type": "Test.Clip", "next": "intro", "actor": "@hero"})");
    folder.Write("hero.txt", "Hello");
    {
        FolderLibrary library(folder.Path());
        const auto hero = library.Load<SceneObject>("hero");
        const Ref<Sample> sample = hero->GetComponent<Sample>();
        const AssetRef<Clip> intro = sample->clips.at(0);
        EXPECT_EQ(hero->Name(), "hero");
        EXPECT_EQ(sample->peer, sample);
        EXPECT_EQ(intro.As<SpeechClip>()->line->Text(), "Hello");
        EXPECT_EQ(intro->next->next, intro);
        EXPECT_EQ(intro->next->actor, hero.Weak());
        // Asking for a base type also finds assets of derived types, here the SpeechClip.
        EXPECT_EQ(library.LoadAll(TypeOf<Clip>()), (std::vector<AssetRef<Object>>{intro, intro->next}));
    }
    // The circles must not keep each other alive: once the library and the local references are
    // gone, no object is left.
    EXPECT_EQ(ObjectTable::LiveCount(), 0U);
    EXPECT_TRUE(Witness::events.empty());
}

TEST_F(Libraries, ABrokenFileNamesTheChainThatLedToItAndIsNotKept) {
    folder.Write("hero.template.json", R"({"components": {"Test.Sample": {"clips": ["intro"]}}})");
    folder.Write("intro.asset.json", R"({"$type": "Test.Clip", "start": "soon"})");
    FolderLibrary library(folder.Path());

    // The message leads from the requested file through the field that refers to the next file,
    // down to the value that failed.
    EXPECT_EQ(ErrorOf([&] { library.Load<SceneObject>("hero"); }),
              folder.Path("hero.template.json") + R"(, object "hero", field "Test.Sample.clips[0]": )" +
                  folder.Path("intro.asset.json") + R"(, field "start": expected a number, found "soon")");
    // The half-built hero must be gone too, not just the clip.
    EXPECT_EQ(ObjectTable::LiveCount(), 0U);

    // The same library succeeds once the file is mended, so it did not remember the failure.
    folder.Write("intro.asset.json", R"({"$type": "Test.Clip"})");
    EXPECT_TRUE(library.Load<SceneObject>("hero"));
}

TEST_F(Libraries, AnImporterMayMakeSeveralAssetsOfOneFile) {
    // Makes one asset per byte and names it after that byte, so "xyx" gives three parts, two of
    // them named x.
    const auto importLetters = [](AssetImport& import) {
        if (import.bytes.empty()) {
            throw FormatError("no letters");
        }
        for (const char letter : import.bytes) {
            const auto asset = MakeAsset<TextAsset>();
            asset->SetName({letter});
            import.Add(asset);
        }
    };
    AssetImporters::Add({".letters", {&TypeOf<TextAsset>}, importLetters});
    folder.Write("word.letters", "xyx");
    folder.Write("void.letters", "");
    FolderLibrary library(folder.Path());

    // A file's name alone gives its first part, and a name after # picks one. A part that does not
    // exist, or has another type, gives null.
    const auto first = library.Load<TextAsset>("word");
    EXPECT_EQ(first->Name(), "x");
    const auto y = library.Load<TextAsset>("word#y");
    EXPECT_EQ(y->Name(), "y");
    EXPECT_FALSE(library.Load<TextAsset>("word#z"));
    EXPECT_FALSE(library.Load<Font>("word#x"));

    // A part that died gives way to its namesake, and a file none of whose parts lives is read again.
    DestroyImmediate(first);
    const auto second = library.Load<TextAsset>("word#x");
    EXPECT_TRUE(second && second != first.Weak());
    // With the first x gone, y is the first part still alive and answers to the plain file name.
    EXPECT_EQ(library.Load<TextAsset>("word"), y);
    DestroyImmediate(y);
    DestroyImmediate(second);
    EXPECT_EQ(library.Load<TextAsset>("word#y")->Name(), "y");
    // The importer makes no fonts, so asking for one returns null without running it, whereas
    // asking for a text runs it and meets its error.
    EXPECT_FALSE(library.Load<Font>("void"));
    EXPECT_THAT(ErrorOf([&] { library.Load<TextAsset>("void"); }),
                HasSubstr("void.letters: FormatError: no letters"));
}

TEST_F(Libraries, AFileThatIsNoPlainOneOrIsTooLargeIsNamedAndNotRead) {
    // Tells the size that it was given.
    AssetImporters::Add(
        {".blob",
         {&TypeOf<TextAsset>},
         [](AssetImport& import) { import.Add(MakeAsset<TextAsset>(std::to_string(import.bytes.size()))); },
         kPackageFileLimit + 2});
    // Sets the length without writing the content, so even the 4 GiB file takes hardly any time or
    // space to make.
    const auto sparse = [&](const std::string& name, std::uint64_t size) {
        std::filesystem::resize_file(folder.Write(name, ""), size);
    };
    // The limit itself is still allowed; one byte more is not. An importer can set its own limit,
    // as .blob does with two bytes more.
    sparse("edge.txt", kPackageFileLimit);
    sparse("large.txt", kPackageFileLimit + 1);
    sparse("huge.txt", 4ULL << 30);
    sparse("wide.blob", kPackageFileLimit + 2);
    sparse("wider.blob", kPackageFileLimit + 3);
    std::filesystem::create_directories(folder.Path("folder.txt/inside"));
    // Opening a named pipe for reading normally waits for a writer, so a loader that did not check
    // the file type first would hang here.
    ASSERT_EQ(mkfifo(folder.Path("pipe.txt").c_str(), 0600), 0);
    // Links are followed, so the errors are about what the link leads to: a device here and a
    // missing file below.
    std::filesystem::create_symlink("/dev/null", folder.Path("device.txt"));
    std::filesystem::create_symlink(folder.Path("gone"), folder.Path("dangling.txt"));
    Resources::Open(folder.Path());

    EXPECT_EQ(Resources::Load<TextAsset>("edge")->Bytes().size(), kPackageFileLimit);
    EXPECT_EQ(Resources::Load<TextAsset>("wide")->Text(), std::to_string(kPackageFileLimit + 2));
    const std::string larger = "larger than " + std::to_string(kPackageFileLimit);
    for (const auto& [name, error] : std::vector<std::pair<std::string, std::string>>{
             {"large", larger + " bytes"},
             {"huge", larger + " bytes"},
             {"wider", "larger than " + std::to_string(kPackageFileLimit + 2) + " bytes"},
             {"folder", "it is a folder"},
             {"pipe", "it is a named pipe"},
             {"device", "it is a device"},
             {"dangling", "No such file or directory"}}) {
        EXPECT_THAT(FailureOf([&] { Resources::Load<TextAsset>(name); }),
                    testing::AllOf(HasSubstr(folder.Path(name + (name == "wider" ? ".blob" : ".txt"))),
                                   HasSubstr(error)))
            << name;
    }
    // Where Load returns null for an unknown name, Require throws and says which folder was
    // searched.
    EXPECT_THAT(
        FailureOf([&] { Resources::Require<TextAsset>("missing"); }),
        HasSubstr(Base::Format("\"{0}\" holds no Engine.TextAsset named \"missing\"", folder.Path())));
    EXPECT_EQ(Resources::PathOf(Resources::Require<TextAsset>("edge")), folder.Path("edge.txt"));
}

TEST_F(Libraries, AddressesReachResourcesAndOtherLibraries) {
    // A library without files: it lists one name, serves its JSON from memory and records every
    // address that is passed on to it.
    struct Dependent : AssetLibrary {
        Dependent() : AssetLibrary("", {"clip.asset.json"}) {}

        std::string ReadBytes(const std::string&, const AssetImporter&) override {
            return R"({"$type": "Test.SpeechClip", "line": "builtin:line", "next": "ui/lost:clip"})";
        }
        AssetRef<Object> ResolveForeign(std::string_view library, std::string_view name,
                                        const TypeInfo&) override {
            // Copies the names into strings, because the views need not outlive the call.
            asked = {std::string(library), std::string(name)};
            return nullptr;
        }

        std::vector<std::string> asked;
    };
    folder.Write("line.txt", "Hello");
    Resources::Open(folder.Path());
    Dependent library;

    // "builtin:line" is answered by the open Resources and never reaches ResolveForeign.
    // "ui/lost:clip" does, split at the colon, and the null returned for it leaves the field empty
    // without failing the load.
    const auto clip = library.Load<SpeechClip>("clip");
    EXPECT_EQ(clip->line->Text(), "Hello");
    EXPECT_FALSE(clip->next);
    EXPECT_THAT(library.asked, testing::ElementsAre("ui/lost", "clip"));
}

} // namespace
} // namespace Engine::Specimens
