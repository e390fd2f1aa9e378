/*
 * Steps the engine frame by frame and checks the status, position and errors of sound sources as
 * their cues play, pause, loop or lose their sheet. Cue sheets are registered by name in static
 * state, so a sheet has to be added before a source can play from it. The remaining tests cover
 * looking up cues, refusing unreadable or misplaced sheet files, and a runtime component that
 * loads categories and sheets from a scene.
 */
#include "base/format.h"
#include "engine/media/cue_sheet.h"
#include "engine/media/sound_categories.h"
#include "engine/media/sound_runtime.h"
#include "engine/media/sound_source.h"
#include "engine/scene/content/inline_content.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"
#include "support/stand_ins.h"

#include <filesystem>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using enum SoundStatus;

// Writes the sheet file for each test but does not register it. A test adds it as "s", the name
// that Play gives its sources.
class SoundTest : public Testing::EngineTest {
protected:
    SoundTest() {
        package.Write("s.acb", R"({"cues": [{"name": "beep", "length": 100, "categories": [3]},
                                            {"name": "music", "length": 40, "loop": true, "streamed": true}]})");
    }

    // Each call makes a new scene object, which owns the source. The caller gets only a reference.
    static SoundSource& Play(const std::string& cue) {
        auto& source = SceneObject::Create().AddComponent<SoundSource>();
        source.cueSheet = "s";
        source.cueName = cue;
        source.Play();
        return source;
    }
};

TEST_F(SoundTest, ACueLastsItsLengthInUnscaledTimeAndPausesHoldIt) {
    ASSERT_TRUE(CueSheets::Add("s", "s.acb", "s.awb"));
    // At scale zero scaled time stands still, so whatever progress the cue makes below comes from
    // unscaled time.
    Time::SetTimeScale(0);
    SoundSource& source = Play("beep");
    EXPECT_EQ(source.Status(), Prep);
    Step(3);
    source.Play();
    EXPECT_EQ(source.Status(), Playing);
    Step(2);

    source.Pause(true);
    Step(9);
    source.Pause(false);
    // Category 3 is the one that the sheet lists for "beep". This hold is separate from the pause
    // of the source itself, lifted just before.
    SoundCategories::SetPaused(3, true);
    Step(9);
    SoundCategories::SetPaused(3, false);
    // Frames last 20 ms, so this is two frames' worth, and the 18 paused frames added nothing. Two
    // more reach 80 ms of the 100, and the third ends the cue.
    EXPECT_EQ(source.Position(), 40ms);

    Step(2);
    EXPECT_EQ(source.Status(), Playing);
    Step();
    EXPECT_EQ(source.Status(), PlayEnd);
}

TEST_F(SoundTest, AStreamedLoopNeedsItsFileAndPlaysUntilItsSheetGoes) {
    // The stream file does not exist yet. That goes unnoticed until a streamed cue plays.
    CueSheets::Add("s", "s.acb", "s.awb");
    EXPECT_EQ(Play("unknown").Status(), Stop);
    SoundSource& source = Play("music");
    Step();
    EXPECT_EQ(source.Status(), SoundStatus::Error);
    EXPECT_TRUE(engineLog.TakeError("no stream file"));

    CueSheets::Remove("s");
    // An empty file is enough here, since only its presence is asked for.
    CueSheets::Add("s", "s.acb", package.Write("s.awb", ""));
    source.Play();
    // Ten frames are 200 ms, far more than the 40 ms of the cue, so only its loop can keep it
    // playing.
    Step(10);
    EXPECT_EQ(source.Status(), Playing);
    CueSheets::Remove("s");
    Step();
    EXPECT_EQ(source.Status(), Stop);
}

TEST(CueSheetTest, TheFirstCueOfANameIsFoundWithOrWithoutItsIndex) {
    CueSheet sheet;
    sheet.cues = {{.name = "hit", .length = 1}, {.name = "run"}, {.name = "hit", .length = 2}};
    // The first round searches before Index has run and the second after it, and both must give
    // the same cues. Of the two named "hit", the one of length 1 comes first and wins.
    for (int indexed = 0; indexed < 2; ++indexed) {
        EXPECT_EQ(sheet.Find("hit")->length, 1);
        EXPECT_EQ(sheet.Find("run"), &sheet.cues[1]);
        EXPECT_FALSE(sheet.Find("walk"));
        sheet.Index();
    }
}

TEST_F(SoundTest, ASheetThatCannotBeReadIsReportedAndNotAdded) {
    package.Write("broken.acb", R"({"cues": [{"length": "long"}]})");
    // Each file is paired with a text that its error has to contain. For a value of the wrong type
    // that is its place in the JSON.
    for (const auto& [file, reason] :
         {std::pair("", "empty"), {"absent.acb", "absent.acb"}, {"broken.acb", "cues[0].length"}}) {
        EXPECT_FALSE(CueSheets::Add("s", file, ""));
        EXPECT_FALSE(CueSheets::Find("s"));
        EXPECT_TRUE(engineLog.TakeError(reason));
    }
}

TEST_F(SoundTest, ASheetInTheDataFolderIsReadThroughNoLinkOutAndWithinItsBound) {
    const std::string name = "gamedata/main/res/audios/d.acb";
    const std::string sheet = R"({"cues": [{"name": "beep", "length": 100}]})";
    const std::string path = data.Path(name);
    const Testing::ScratchFolder outside;
    Testing::ForEachFolderStandIn(
        data.Path(), Testing::FoldersOnTheWay(name), outside.Path(),
        [&] {
            CueSheets::Remove("d");
            // This removes a link left by the round before without following it, so the folder
            // that it points to keeps its contents.
            std::filesystem::remove_all(data.Path("gamedata"));
            data.Write(name, sheet);
        },
        [&](const std::string& folder, Testing::FolderStandIn standIn) {
            using enum Testing::FolderStandIn;
            if (standIn == LinkInside) {
                EXPECT_TRUE(CueSheets::Add("d", path, ""));
            } else if (standIn == LinkOutside || folder == "gamedata") {
                EXPECT_FALSE(CueSheets::Add("d", path, ""));
                EXPECT_TRUE(engineLog.TakeError(Base::Format("the link \"{0}\" leads out of", folder)));
            } else {
                EXPECT_FALSE(CueSheets::Add("d", path, ""));
                EXPECT_TRUE(engineLog.TakeError("No such file"));
            }
        });
    CueSheets::Remove("d");
    data.Write(name, sheet);
    // The file starts with a valid sheet and is a single byte over the limit, so its size alone
    // gets it refused.
    std::filesystem::resize_file(path, kMediaFileLimit + 1); // Sparse: it takes no room.
    EXPECT_FALSE(CueSheets::Add("d", path, ""));
    EXPECT_TRUE(engineLog.TakeError("larger than"));
}

TEST_F(SoundTest, ARuntimeConfiguresCategoriesAndRemovesOnlyItsOwnSheets) {
    package.Write("c.acf", R"({"categories": [{"id": 1, "volume": 0.5}, {"id": 2, "volume": 0.5}]})");
    // This is set before the runtime loads its file, and has to outlast the 0.5 that the file
    // gives for the same category.
    SoundCategories::SetVolume(2, 0.25F);
    // The runtime lists this name too, but finds it registered already. It therefore does not own
    // the sheet and leaves it in place at shutdown.
    CueSheets::Add("other", "s.acb", "");
    // The source stands before the runtime and plays on start, yet the sheet has to be ready for
    // it within the first frame.
    const Ref<SceneObject> object = ReadObject(R"({"components": {
        "Engine.SoundSource": {"cueSheet": "s", "cueName": "beep", "playOnStart": true},
        "Engine.SoundRuntime": {"acfFile": "c.acf",
            "cueSheets": [{"name": "s", "acbFile": "s.acb"}, {"name": "other", "acbFile": "s.acb"}]}}})");
    Step();
    EXPECT_EQ(object->GetComponent<SoundSource>()->Status(), Playing);
    EXPECT_EQ(SoundCategories::Volume(1), 0.5F);
    EXPECT_EQ(SoundCategories::Volume(2), 0.25F);

    object->GetComponent<SoundRuntime>()->Shutdown();
    EXPECT_FALSE(CueSheets::Find("s"));
    EXPECT_TRUE(CueSheets::Find("other"));
}

} // namespace
} // namespace Engine
