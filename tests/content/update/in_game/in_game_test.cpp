/*
 * Covers installing optional packages and checking for new versions while the game is already
 * running, driven mostly from scripts as the game would do it. The fixture finishes a normal
 * start, turns on in-game updates and subscribes a recorder to the update events. Tests then
 * provoke faults on the server or on disk, step frames until a script condition holds, and compare
 * the recorded sequence of events and steps. Install state is kept per package, while the version
 * check has one shared status and answer.
 */
#include "base/async/main_thread.h"
#include "content/update/update_fixture.h"
#include "support/patience.h"

#include <gmock/gmock.h>

namespace Quarlow::FileSystem::Update {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Play has begun, with the optional packages "voice" and "empty" left out. The latter has no version yet.
class InGameTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        voiceBytes = site.Publish("voice", 100, {{"hello", "hello"}, {"song", Testing::Noise(600'000)}});
        site.Announce("voice", false);
        site.Amend("empty", "version", 0);
        site.Announce("empty", false);
        ASSERT_EQ(Resume(), Stage::Clean);
        StartInGameUpdates();
        // Appends each event with the step at that moment to a text per package, for example
        // "DownloadPatches1 ". On termination the package has no step any more, which shows as 0.
        RunLua(R"(Update = Quarlow.FileSystem.Update
            game = Update.UpdateManagerGame
            heard = {}
            for _, event in ipairs{"DownloadPatches", "DownloadPatchesFail", "CheckDownloadPatches",
                    "CheckDownloadPatchesFail", "Merge", "MergeFail", "Clean", "UpdateManagerGameTerminated"} do
                game["Event" .. event]:Subscribe(heard, function(self, package)
                    local _, step = game.TryGetUpdateManagerGameStep(package)
                    self[package] = (self[package] or "") .. event .. step .. " "
                end)
            end)");
    }

    [[nodiscard]] bool StepUntilLua(const std::string& condition) {
        // The double negation turns any Lua value into a boolean, since conditions such as find
        // return a position or nil.
        return StepUntil([&] { return RunLua<bool>("return not not (" + condition + ")"); });
    }

    std::int64_t voiceBytes = 0;
};

TEST_F(InGameTest, AScriptInstallsAPackageThroughEveryFailureAndTheNextStartMountsIt) {
    // Faults are used up in order, one per request: the first download is cut, the second arrives
    // corrupt and the third is whole.
    site.server.Misbehave("/voice/100.zip", Fault::Cut);
    site.server.Misbehave("/voice/100.zip", Fault::Corrupt);
    RunLua(Format("size, patch = {0}, '{1}'", voiceBytes, data.Path("gamedata/voice/cache/100.zip")));
    // "main", an unknown package and one already being installed are refused. The corrupt file is
    // retried by the listener without help from the test. The listener that raises must stop
    // neither the install nor the recorder.
    RunLua(R"(assert(not game.CreateUpdateFSMGame("main") and not game.CreateUpdateFSMGame("unknown"))
        assert(game.CreateUpdateFSMGame("voice") and not game.CreateUpdateFSMGame("voice"))
        assert(game.UpdateFSMsGame.voice.ResName == "voice" and not game.TryGetUpdateManagerGameStep("voice"))
        game.EventCheckDownloadPatchesFail:Subscribe({}, function(_, package) game.NextStep(package) end)
        game.EventClean:Subscribe({}, function() error("a broken listener") end))");

    ASSERT_TRUE(StepUntilLua("(heard.voice or ''):find('Fail')"));
    // While the package is being installed, mounting it from outside is refused.
    EXPECT_FALSE(MirvFS::CreateResOverLayFileSystem("voice"));
    // The cut came at half the archive. The second NextStep must have no effect, as the step has
    // already moved on; the record below shows one new download and not two.
    RunLua(R"(local completed, total = game.GetDownloadPatchesProgress("voice")
        assert(completed == size // 2 and total == size)
        game.NextStep("voice")
        game.NextStep("voice"))");

    // The merge starts in the frame after the one in which the verified file leaves the progress.
    ASSERT_TRUE(StepUntilLua("select(2, game.GetDownloadPatchesProgress('voice')) == 0"));
    // Moving the verified archive away makes the merge fail; once it is back, NextStep repeats the
    // merge without another download.
    RunLua("assert(os.rename(patch, patch .. '.away'))");
    ASSERT_TRUE(StepUntilLua("heard.voice:find('MergeFail')"));
    RunLua("assert(os.rename(patch .. '.away', patch)) game.NextStep('voice')");

    ASSERT_TRUE(StepUntilLua("not game.UpdateFSMsGame.voice"));
    // The digit after each event is the step. Both download failures lead back to step 1, the
    // failed merge just to step 5.
    EXPECT_EQ(
        RunLua<std::string>("return heard.voice"),
        "DownloadPatches1 DownloadPatchesFail2 DownloadPatches1 CheckDownloadPatches3 "
        "CheckDownloadPatchesFail4 DownloadPatches1 CheckDownloadPatches3 Merge5 MergeFail6 Merge5 Clean7 "
        "UpdateManagerGameTerminated0 ");
    EXPECT_EQ(Read("voice:hello"), "hello");
    RunLua(R"(assert(not game.CreateUpdateFSMGame("voice") and game.GetMergeProgress("voice") == 0))");
    EXPECT_THAT(appLog.TakeErrors(),
                ElementsAre(EndsWith("status = Error"), EndsWith("voice Fail"),
                            HasSubstr("missing or damaged"), HasSubstr("a broken listener")));

    // The next start goes straight from the version check to the end and mounts the package
    // without downloading it again.
    EXPECT_THAT(StartAgain({"voice:hello"}), EndsWith("CheckNewVersion Clean \nhello"));
}

TEST_F(InGameTest, AListenerMayStartAnotherInstallAndAPackageWithoutPatchesIsJustMounted) {
    // The listener also hears the merge of "voice" itself; its call is then refused because that
    // install is already under way.
    RunLua(R"(game.EventMerge:Subscribe({}, function() game.CreateUpdateFSMGame("voice") end)
        assert(game.CreateUpdateFSMGame("empty")))");
    ASSERT_TRUE(StepUntilLua("next(game.UpdateFSMsGame) == nil"));
    // With no version there is nothing to fetch, so the install begins at the merge step.
    EXPECT_EQ(RunLua<std::string>("return heard.empty"), "Merge5 Clean7 UpdateManagerGameTerminated0 ");
    EXPECT_NE(MirvFS::GetVersionMeta("empty"), nullptr);
    EXPECT_EQ(Read("voice:hello"), "hello");
}

TEST_F(InGameTest, TheVersionCheckComparesMountedPackagesAndKeepsItsLastGoodAnswer) {
    const auto check = [&] {
        // The second call is refused while the first check is still running.
        RunLua("assert(game.CheckLocalRes() and not game.CheckLocalRes())");
        EXPECT_TRUE(StepUntilLua("game.GetCheckLocalResStatus() ~= Update.CheckLocalResStatus.InProgress"));
        // Gives the status digit followed by the answer, such as "1false": 1 stands for a
        // completed check and 2 for a failed one.
        return RunLua<std::string>(
            "return game.GetCheckLocalResStatus() .. tostring(game.LocalResHasNewVersion())");
    };
    RunLua("assert(game.GetCheckLocalResStatus() == Update.CheckLocalResStatus.None)");
    EXPECT_EQ(check(), "1false"); // "voice" is newer, but not mounted.

    PublishNewer();
    // The package is not mounted, but its record is fetched all the same, so the cut fails the
    // check and the earlier answer stays. The fault is then used up, and the repeated check finds
    // the new version of "main".
    site.server.Misbehave("/voice/version.meta", Fault::Cut);
    EXPECT_EQ(check(), "2false");
    EXPECT_EQ(check(), "1true");

    // "main" now relocates to itself. The chain is given up with an error, and the answer from the
    // last completed check is kept.
    site.Amend("main", "relocate", Json::array({site.server.Url("/main")}));
    EXPECT_EQ(check(), "2true");
    EXPECT_TRUE(appLog.TakeError("16 hops"));
}

TEST_F(InGameTest, TheAutomaticCheckCountsItsPeriodFromTheLastStart) {
    const auto running = [&] { return RunLua<bool>("return game.GetCheckLocalResStatus() == 3"); };
    Step();
    EXPECT_FALSE(running());
    // Without a period no check starts by itself; once one is set, the first check starts on the
    // next step and not 10 seconds later.
    RunLua("game.SetCheckLocalResPeriod(10)");
    Step();
    EXPECT_TRUE(running());

    // No engine time passes while the check runs.
    ASSERT_TRUE(Testing::WaitUntil([&] {
        MainThread::Drain();
        return !running();
    }));
    const std::size_t fetches = appLog.Lines("DownloadVersionMetaAsync").size();
    // 9.9 seconds is just short of the period, so there must be neither a running check nor a new
    // fetch. The 0.2 seconds below bring the total to 10.1.
    StepFor(9.9);
    EXPECT_FALSE(running());
    EXPECT_EQ(appLog.Lines("DownloadVersionMetaAsync").size(), fetches);
    // The stalled reply keeps the next check running long enough to be seen.
    site.server.Misbehave("/main/version.meta", Fault::Stall);
    StepFor(0.2);
    EXPECT_TRUE(running());
}

} // namespace
} // namespace Quarlow::FileSystem::Update
