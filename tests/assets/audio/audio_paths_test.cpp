/*
 * Checks how a name of the form "package:file" becomes a path, and that sound is read from a
 * patched package once a patch has been merged. The helper ships version 1 of "voice" and merges
 * version 2 over it, after which a test mounts the package and plays or loads from it. Cue lengths
 * differ between the versions, so a length tells which file was read.
 */
#include "assets/audio/audio_paths.h"

#include "base/json.h"
#include "engine/media/cue_sheet.h"
#include "mirvfs/owned.h"
#include "mirvfs/update/patch_maker.h"
#include "support/client/client_test.h"

#include <filesystem>

namespace Quarlow::Audio {
namespace {

/// Put in the place of the file that the resolver found, once it has found it.
std::string swapIn;

// The file is opened before the rename, so the result still refers to the content that was found
// while its path now leads to another file. The file named by swapIn must exist, and is used up by
// the move.
Engine::MediaFile ResolveThenSwap(const std::string& name) {
    Engine::MediaFile file = PathHelper::Open(name);
    std::filesystem::rename(swapIn, file.path);
    return file;
}

class AudioPathsTest : public Testing::ClientTest {
protected:
    /// Ships the first version of the package "voice", and merges a patch that brings this file.
    void PatchVoicePackage(const std::string& path, std::string_view bytes) {
        Json record = ParseJson(R"({"name": "voice", "version": 1, "fromversion": 0,
                                    "versionserver": [], "downloadserver": ["http://files"]})");
        WriteContent("voice:version.meta", record.dump());
        // The same record serves both versions: it was written out as version 1 above, and from
        // here on describes version 2 in the newer folder and in the update hop.
        record["version"] = 2;
        const Testing::ScratchFolder newer;
        newer.Write("version.meta", record.dump());
        newer.Write(path, bytes);
        // The patch goes straight into the package's cache folder, so the merge below needs no
        // download.
        const Json patch = Mirvfs::MakePatch(package.Path("gamedata/voice"), newer.Path(),
                                             data.Write("gamedata/voice/cache/p.zip", ""));
        const Json hop = {{"version", record}, {"patch", Json::array({patch})}};

        StartFileSystem();
        const Mirvfs::FileSystemHandle shipped(mirvfs_assetmanager2filesystem_create("gamedata/voice"));
        const Mirvfs::FileSystemHandle folder(
            mirvfs_nativefilesystem_create(data.Path("gamedata/voice").c_str()));
        const Mirvfs::UpdateStateHandle update(
            mirvfs_updatestate_create("voice", shipped.Get(), folder.Get()));
        mirvfs_updatestate_checkRes(update.Get());
        ASSERT_EQ(mirvfs_updatestate_checkNewVersion(update.Get(), Json::array({hop}).dump().c_str(), 0), 1);
        ASSERT_EQ(mirvfs_updatestate_merge(update.Get()), 1);
    }
};

TEST_F(AudioPathsTest, NamesResolveByPackageAndOnlyStreamFilesMayBeMissingInSilence) {
    WriteContent("update:scene.acb", "{}");
    WriteContent("voice:audios/hero.acb", "{}");
    // True only if the path is empty and the matching error was logged; taking the error removes
    // it from the log.
    const auto fails = [this](const std::string& name, const std::string& logged) {
        return PathHelper::GetPath(name).empty() &&
               appLog.TakeError("MirvFSHelper: GetAudioPath Fail packageName = " + logged);
    };
    // Even a file that exists cannot be found until the file system has started.
    EXPECT_TRUE(fails("update:scene.acb", "update, filename = scene.acb"));
    StartFileSystem();
    EXPECT_EQ(PathHelper::GetPath("update:scene.acb"), "gamedata/update/scene.acb");
    // A missing .awb gives an empty path too, but no error is expected for it.
    EXPECT_EQ(PathHelper::GetPath("update:scene.awb"), "");

    EXPECT_TRUE(fails("voice:hero.acb", "voice, filename = hero.acb"));
    MountContent("voice");
    // Files of "voice" are looked for under audios/, those of "update" at the root of the package.
    EXPECT_EQ(PathHelper::GetPath("voice:hero.acb"), "gamedata/voice/audios/hero.acb");

    // With no colon or with two, no package is recognised: the error shows an empty package and
    // the whole name as the file.
    for (const std::string name : {"scene.acb", "a:b:c.acb"}) {
        EXPECT_TRUE(fails(name, ", filename = " + name));
        EXPECT_TRUE(appLog.TakeError("audio: " + name + " : prefix error"));
    }
}

TEST_F(AudioPathsTest, AnAudioIdPlaysFromAPatchedPackage) {
    WriteContent("voice:audios/hero.acb", R"({"cues": [{"name": "hello", "length": 100}]})");
    PatchVoicePackage("audios/hero.acb", R"({"cues": [{"name": "hello", "length": 700}]})");
    MountContent("voice");
    StartAudio();
    RunLua(R"(
        Quarlow.AudioManager.SetLuaAudioTable({[5] = {["voice:hero"] = "hello"}}, {[5] = 1})
        Quarlow.AudioManager.PlayAudioWithSelector("mood", "glad", 5))");
    // Half a second is past the 100 ms of the shipped cue and within the 700 ms of the patched
    // one, so only the patched cue can still be playing.
    StepFor(0.5);
    RunLua(
        "assert(Quarlow.AudioManager.IsAudioPlaying(5) and Quarlow.AudioManager.GetAudioMaxLastTime(5) == 700)");
}

TEST_F(AudioPathsTest, ACueSheetIsReadFromTheFileThatPassedTheLayersCheck) {
    WriteContent("voice:audios/hero.acb", R"({"cues": [{"name": "hello", "length": 100}]})");
    PatchVoicePackage("audios/hero.acb", R"({"cues": [{"name": "hello", "length": 700}]})");
    MountContent("voice");
    // Far over what the index allows, and within the bound of any sound file.
    swapIn =
        data.Write("swap.acb", R"({"cues": [{"name": "hello", "length": 900}]})" + std::string(3 << 20, ' '));
    Engine::CueSheets::SetPathResolver(&ResolveThenSwap);
    ASSERT_TRUE(Engine::CueSheets::Add("hero", "voice:hero.acb", ""));
    // 100 would be the shipped file, 900 the one swapped in after the check.
    EXPECT_EQ(Engine::CueSheets::Find("hero")->Find("hello")->length, 700);
}

} // namespace
} // namespace Quarlow::Audio
