/*
 * Starts the runner as a child process on a copy of the sample application and checks its exit
 * status, output, logs and the files it leaves. The fixture gives each test its own package, data
 * folder, scripts and update site. A test first prepares these, by shipping a version, publishing
 * a patch, arranging server faults or planting odd files, and then runs a Lua driver that watches
 * the update screen and taps on it. Runs within one test share the data folder, which is how
 * resuming, recovery and locking are checked. Signals are sent either by the test or by the driver
 * itself.
 */
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "engine/bundles/bundle_packer.h"
#include "support/child_process.h"
#include "support/patience.h"
#include "support/sample/sample_app.h"
#include "support/stand_ins.h"
#include "support/update/update_site.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/fs.h>
#include <map>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Testing {
namespace {

using Servers::Fault;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// The version number 1010000 is the one that a run prints as 1.1.0, just as 1000000 is 1.0.0 and
// 1020000 is 1.2.0.
constexpr const char* kPatch = "/main/1010000.zip";

/// Tells the version, and then leaves the update screen.
constexpr const char* kStartModule = R"(
    print("running " .. Quarlow.FileSystem.MirvFS.GetVersion("main"))
    Quarlow.Lua.LuaManager.CloseUpdateDialog())";

/// Goes before every driver.
constexpr const char* kDriverTools = R"(
    local Update = Quarlow.FileSystem.Update
    local function find(path) return Engine.SceneObject.Find("DownLoadConfirm" .. path) end
    local function await(path) return device.wait_until(function() return find(path) end) end
    local function await_game() device.wait_until(function() return not find("") end) end
)";

/// Runs the whole application, as a process, on the sample's first scene and update screen.
class StartupTest : public testing::Test {
protected:
    // The sample has to be copied first, because the packer then writes into the resources of that
    // copy. No version is shipped here, so each test can choose its own start module.
    StartupTest() {
        CopySampleApp(package);
        Engine::BundlePacker().Write(package.Path("gamedata/main/resources"));
    }

    // The shipped start module raises, so a run that prints its version proves that the patched
    // module took its place. The filler sets the size of the download.
    void OfferPatch(std::size_t bytes) {
        site.Ship(package, 1000000, {{"luacode/luamaininit.lua", "error('not patched')"}});
        site.Publish("main", 1010000, {{"luacode/luamaininit.lua", kStartModule}, {"filler", Noise(bytes)}});
    }

    // The driver goes to the same file name at each call, so a command kept from an earlier call
    // runs the script of the latest one. Build a command right before its run, or make no other in
    // between.
    std::vector<std::string> Command(const std::string& driver) const {
        return {THORNWAKE_RUNNER,
                "--package",
                package.Path(),
                "--data",
                data.Path(),
                "--driver",
                scripts.Write("driver.lua", kDriverTools + driver)};
    }

    std::vector<std::string> Command(const std::string& driver,
                                     const std::vector<std::string>& options) const {
        std::vector<std::string> command = Command(driver);
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // A wrong status is reported with the error output but does not stop the test, so the caller's
    // own checks of the result still run.
    ProcessResult Play(const std::string& driver) const {
        const ProcessResult result = RunProcess(Command(driver));
        EXPECT_EQ(result.status, 0) << result.errors;
        return result;
    }

    // These live as long as the fixture, which is one test: a second run finds what the first left
    // in the data folder, and the next test starts with fresh folders.
    ScratchFolder package;
    ScratchFolder data;
    ScratchFolder scripts;
    UpdateSite site;
};

TEST_F(StartupTest, ALargeDownloadWaitsForATapAndIsNotRepeated) {
    // At 21 MB the screen asks before it downloads, while the patches of 1000 bytes in other tests
    // need no tap. The driver's pattern accepts 21.00MB to 21.09MB, which leaves room for what the
    // archive adds to the filler.
    OfferPatch(21 * 1024 * 1024);
    const ProcessResult first = Play(R"(
        assert(await("/Download/Tips"):GetComponent("Engine.Text").text:find("21%.0%dMB"))
        device.wait(20)
        assert(Update.UpdateManager.Step == Update.UpdateManagerStep.HasNewVersion)
        device.tap(find("/Download/Confirm"))
        assert(not find("/Download"))
        await_game())");
    // Joining both streams checks in one comparison that the version was printed and that nothing
    // was written as an error.
    EXPECT_EQ(first.output + first.errors, "running 1.1.0\n");

    EXPECT_EQ(Play("await_game()").output, "running 1.1.0\n");
    // The count covers both runs, so a single request means that the second start used the update
    // already installed.
    EXPECT_THAT(site.RequestsOf(kPatch), SizeIs(1));
}

/// Adds members that mean nothing to a record, as a careless or hostile server might: far under the answer
/// limit, and many enough that a parse whose cost grows faster than its size would hold the start for
/// minutes.
void AddUnusedMembers(const ScratchFolder& folder, const std::string& name, int count) {
    Base::Json record = Base::ParseJson(folder.Read(name));
    for (int i = 0; i < count; ++i) {
        // The index keeps the names distinct, so the record really grows by `count` members; equal
        // names would overwrite one another.
        record["unused" + std::to_string(i)] = i;
    }
    folder.Write(name, Base::DumpJson(record));
}

TEST_F(StartupTest, RecordsOfManyMembersStartAndUpdateAtOnce) {
    OfferPatch(1000);
    // This has to follow OfferPatch, since the helper reads records that must already be there.
    // Both sides are padded: the record in the package and the one that the site serves.
    AddUnusedMembers(package, "gamedata/main/version.meta", 80'000);
    AddUnusedMembers(site.folder, "main/version.meta", 160'000);
    const ProcessResult result = Play("await_game()");
    EXPECT_EQ(result.output + result.errors, "running 1.1.0\n");
}

TEST_F(StartupTest, EachFailureWaitsForATapOnRetry) {
    OfferPatch(1000);
    // The faults match the driver's list in order: the error status fails the metadata, the cut
    // fails the first try at the patch and the corruption fails the check of the second. The
    // request after the last tap gets a good patch.
    site.server.Misbehave("/main/version.meta", Fault::ErrorStatus);
    site.server.Misbehave(kPatch, Fault::Cut);
    site.server.Misbehave(kPatch, Fault::Corrupt);

    // The wait before each check of the step shows that the failure stays on the screen and is not
    // retried until the tap.
    EXPECT_EQ(Play(R"(
        for _, failure in ipairs {"DownloadMainUpdateMetaFail", "DownloadPatchesFail", "CheckDownloadPatchesError"} do
            local retry = await("/Error/Retry")
            device.wait(5)
            assert(Update.UpdateManager.Step == Update.UpdateManagerStep[failure], failure)
            device.tap(retry)
        end
        await_game())")
                  .output,
              "running 1.1.0\n");
}

// A real folder that cannot be read is the user's: the panel and the log name it and the cause, and the
// update installed in it stays for a start that can read it. As root, the run is that of an ordinary user.
TEST_F(StartupTest, AFolderThatCannotBeReadIsNamedOnTheErrorPanel) {
    OfferPatch(1000);
    // Installs the update first, so that there is something in the data folder which the failing
    // starts below could lose.
    Play("await_game()");
    // Prints what follows the first line break in the panel's text, which is where the folder and
    // the cause are expected.
    std::vector<std::string> command = Command(R"(
        print(await("/Error/Tips"):GetComponent("Engine.Text").text:match("\n(.*)$")))");
    // Permission bits do not hold root back, so a test run as root starts the runner as another
    // user. That user needs access to the three folders, and has to own the data folder with all
    // that is in it.
    if (geteuid() == 0) {
        for (const ScratchFolder* folder : {&package, &data, &scripts}) {
            std::filesystem::permissions(folder->Path(), std::filesystem::perms::all);
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
            chown(entry.path().c_str(), 65534, 65534);
        }
        // The recursive walk yields only what is below the folder, so the folder itself is handed
        // over separately.
        chown(data.Path().c_str(), 65534, 65534);
        // The double dash ends the options of runuser, so those that follow reach the runner.
        command.insert(command.begin(), {"/usr/sbin/runuser", "-u", "nobody", "--"});
    }
    for (const char* name : {"temp", "cache", "trash", "base", "res"}) {
        SCOPED_TRACE(name);
        const std::string folder = data.Path(Base::Format("gamedata/main/{0}", name));
        // The result tells whether the folder was made just now. Only then does it still belong to
        // root, as the walk above has handed over those that were there.
        if (std::filesystem::create_directory(folder) && geteuid() == 0) {
            chown(folder.c_str(), 65534, 65534); // The clean-up of the last update removed it.
        }
        std::filesystem::permissions(folder, std::filesystem::perms::none);
        const ProcessResult result = RunProcess(command);
        // Access is given back before any check, since the checks read the data folder and the
        // next name needs the others to be usable again.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        const std::string named = Base::Format("Cannot use \"{0}\": Permission denied", folder);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_THAT(result.output, HasSubstr(named + "\n"));
        EXPECT_THAT(data.Read("gamedata/applog.txt"), HasSubstr(named));
        // The phrase is how the standard library's own exception text begins, so its absence shows
        // that the log puts the failure in the game's words.
        EXPECT_THAT(data.Read("gamedata/applog.txt"), Not(HasSubstr("filesystem error")));
        EXPECT_TRUE(data.Exists("gamedata/main/res/version.meta")) << "the installed update stays";
    }
    // A newer version still installs once every folder can be read again, so the refused starts
    // have left nothing behind that blocks an update.
    site.Publish("main", 1020000, {{"luacode/luamaininit.lua", kStartModule}});
    EXPECT_EQ(Play("await_game()").output, "running 1.2.0\n");
}

TEST_F(StartupTest, ARequiredApplicationUpdateStopsTheStartForGood) {
    OfferPatch(1000);
    // The site now asks for application version 2.0.0 beside the patch it already offers, so the
    // test can tell which of the two is handled first.
    site.folder.Write("main/appupdate.meta", R"({"com.quarlow.thornwake.sample": [{"version": "2.0.0",
        "latestversion": "2.0.0", "media": "", "appurl": "store", "packageurl": "", "sdkparam": ""}]})");

    // The panel is confirmed twice to show that a tap neither closes it for good nor lets the
    // start go on.
    const ProcessResult result = Play(R"(
        for _ = 1, 2 do
            device.tap(await("/AppUpdate/Confirm"))
            device.wait(5)
        end
        assert(find("/AppUpdate") and Update.UpdateManager.Step == Update.UpdateManagerStep.HasNewAppVersion))");

    EXPECT_EQ(result.output + result.errors, "");
    // The patch was on offer all along, so no request for it means that the application update
    // stopped the start before any download.
    EXPECT_THAT(site.RequestsOf(kPatch), SizeIs(0));
}

TEST_F(StartupTest, ASignalInMidDownloadEndsCleanlyAndTheNextRunResumes) {
    OfferPatch(1024 * 1024);
    // The stalled answer delivers part of the patch and then holds back the rest. The driver waits
    // until the bar is past 0.49, so there is a good part to resume from.
    site.server.Misbehave(kPatch, Fault::Stall);
    ChildProcess run(Command(R"(
        local bar = await("/Progress/Fill"):GetComponent("Engine.UIImage")
        device.wait_until(function() return bar.fillAmount > 0.49 end)
        Quarlow.Log.LogInfo("Driver", "stalled")
        print("stalled")
        device.wait(math.maxinteger))"));
    // The driver logs before it prints, so once this text has come the log line has been issued
    // too, and the signal cannot overtake it.
    ASSERT_TRUE(WaitUntil([&run] { return run.Output() == "stalled\n"; }));

    run.SendSignal(SIGTERM);
    const ProcessResult result = run.Wait();
    // The status follows the shell's convention for a process ended by a signal: SIGTERM is 15, so
    // 143 is expected here.
    EXPECT_EQ(result.status, 128 + SIGTERM);
    EXPECT_EQ(result.errors, "");
    EXPECT_THAT(data.Read("gamedata/applog.txt"),
                testing::AllOf(HasSubstr("Driver  stalled\r\n"), testing::EndsWith("\r\n")));

    EXPECT_EQ(Play("await_game()").output, "running 1.1.0\n");
    // The second request belongs to the second run. A range that began at the first byte would
    // contain this text, so its absence shows that the download went on from what was kept.
    EXPECT_THAT(site.RequestsOf(kPatch).at(1), Not(HasSubstr("=0-")));
}

TEST_F(StartupTest, ASignalInMidMergeStopsItBeforeItsNextFileAndTheNextRunMergesAgain) {
    // Enough that the merge is still under way when the signal has come, on any disk.
    constexpr int kFiles = 10'000;
    UpdateSite::Files files{{"luacode/luamaininit.lua", kStartModule}};
    for (int file = 0; file < kFiles; ++file) {
        // Each file holds its own number, so the test can tell later that the right bytes reached
        // the right name.
        files["many/" + std::to_string(file)] = std::to_string(file);
    }
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", "error('not patched')"}});
    site.Publish("main", 1010000, files);
    // The shell that os.execute starts has the runner as its parent, so the kill reaches the
    // runner itself. Sending it from the driver hits the merge in the very frame in which the bar
    // was seen between 0 and 1.
    const ProcessResult cut = RunProcess(Command(R"(
        local bar = await("/Progress/Fill"):GetComponent("Engine.UIImage")
        device.wait_until(function()
            local share = bar.fillAmount
            return Update.UpdateManager.Step == Update.UpdateManagerStep.Merge and share > 0 and share < 1
        end)
        os.execute('kill -TERM $PPID')
        device.wait(math.maxinteger))"));
    EXPECT_EQ(cut.status, 128 + SIGTERM);
    EXPECT_EQ(cut.output + cut.errors, "");

    // The stage stays as a kill would leave it: neither whole nor removed.
    const std::filesystem::path stage = data.Path("gamedata/main/temp/res.staged/many");
    // The second argument becomes an end iterator, so this counts the files that the merge had
    // staged by the time it stopped.
    const auto staged = std::distance(std::filesystem::directory_iterator(stage), {});
    EXPECT_GT(staged, 0);
    EXPECT_LT(staged, kFiles);
    // Nothing of the unfinished merge may show in the installed folder: the files are complete in
    // the stage before they appear there.
    EXPECT_FALSE(data.Exists("gamedata/main/res/many"));

    EXPECT_EQ(Play("await_game()").output, "running 1.1.0\n");
    // The last file, 9999, stands for the whole merge, which the first run had cut short.
    EXPECT_EQ(data.Read("gamedata/main/res/many/" + std::to_string(kFiles - 1)), std::to_string(kFiles - 1));
    EXPECT_TRUE(std::filesystem::is_empty(data.Path("gamedata/main/temp")));
    // One request over both runs means that the second merged from the patch already downloaded.
    EXPECT_THAT(site.RequestsOf("/main/1010000.zip"), SizeIs(1));
}

TEST_F(StartupTest, ASignalWhileAStoppedUpdatesLeftoversAreRemovedEndsTheRunAndTheNextStartRemovesTheRest) {
    // Enough that their removal is still under way when the signal has come, on any disk.
    constexpr int kLeft = 20'000;
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", kStartModule}});
    // The remainder spreads the files over 100 folders of 200 each: file 12345 goes into folder
    // 45.
    for (int file = 0; file < kLeft; ++file) {
        data.Write("gamedata/main/temp/discarded/" + std::to_string(file % 100) + "/" + std::to_string(file),
                   "");
    }
    // The kill comes as soon as the driver sees the clean-up step, when the leftovers are out of
    // the way but far from removed.
    const ProcessResult cut = RunProcess(Command(R"(
        device.wait_until(function() return Update.UpdateManager.Step == Update.UpdateManagerStep.Clean end)
        os.execute('kill -TERM $PPID')
        device.wait(math.maxinteger))"));
    EXPECT_EQ(cut.status, 128 + SIGTERM);
    EXPECT_EQ(cut.errors, "");
    // The frame of the clean-up only moved them aside, and the shutdown stopped their removal.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path("gamedata/main/temp")));
    const std::string trash = data.Path("gamedata/main/trash");
    // Something has to be left here, or the next run would have nothing to remove and the last
    // checks would prove nothing.
    EXPECT_FALSE(std::filesystem::is_empty(trash));

    ChildProcess run(Command("await_game() print('playing') device.wait(math.maxinteger)"));
    ASSERT_TRUE(WaitUntil([&] { return run.Output() == "running 1.0.0\nplaying\n"; })) << run.Output();
    // An entry goes once all that it holds has gone.
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::is_empty(trash); }));
    run.SendSignal(SIGTERM);
    EXPECT_EQ(run.Wait().status, 128 + SIGTERM);
}

TEST_F(StartupTest, ASignalWhileTheNoticeImagesAreClearedEndsTheRunAndTheNextStartRemovesTheRest) {
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", kStartModule}});
    // A chain of folders whose removal would take many seconds, made relative to each one above.
    data.Write("gamedata/notice/kept.png", "");
    Base::Descriptor folder(open(data.Path("gamedata/notice").c_str(), O_RDONLY | O_DIRECTORY));
    // A full path to the deepest folder would have some 200,000 characters, far over the system's
    // limit of 4096, so each level is made and opened through the descriptor of the one above. A
    // failed open ends the loop early and is caught by the check after it.
    for (int depth = 0; depth < 100'000 && folder; ++depth) {
        ASSERT_EQ(mkdirat(folder.Number(), "d", 0755), 0);
        // The new folder is opened before the assignment replaces the descriptor, so its parent is
        // still open when it is needed.
        folder = Base::Descriptor(openat(folder.Number(), "d", O_RDONLY | O_DIRECTORY));
    }
    ASSERT_TRUE(folder);
    folder = Base::Descriptor(-1);
    // The signal is sent before the cache is cleared, so the shutdown meets a removal that has
    // only just begun. One second is far too short for the whole chain, so a shutdown that waited
    // for it would run into the limit and report that as an error.
    const ProcessResult cut = RunProcess(Command(R"(
        await_game()
        os.execute('kill -TERM $PPID')
        Quarlow.G7.Platform.ImageHttpHelperStaticFunctions.ClearCache()
        device.wait(math.maxinteger))",
                                                 {"--shutdown-limit", "1"}));
    EXPECT_EQ(cut.status, 128 + SIGTERM);
    EXPECT_EQ(cut.errors, "");
    EXPECT_FALSE(std::filesystem::exists(data.Path("gamedata/notice/kept.png")));

    ChildProcess run(Command("await_game() print('playing') device.wait(math.maxinteger)"));
    ASSERT_TRUE(WaitUntil([&] { return run.Output() == "running 1.0.0\nplaying\n"; })) << run.Output();
    // The folder's contents turn up in the trash, and the next run has to empty it to the bottom
    // of the chain while the game plays.
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::is_empty(data.Path("gamedata/main/trash")); }));
    run.SendSignal(SIGTERM);
    EXPECT_EQ(run.Wait().status, 128 + SIGTERM);
}

TEST_F(StartupTest, ASignalAnywhereInTheStartEndsItThroughTheShutdown) {
    // The start module prints, so an empty output proves that the signal ended the run before the
    // module was reached.
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", "print('started')"}});
    const auto metadataRequested = [this] { return !site.RequestsOf("/main/version.meta").empty(); };
    const struct {
        std::string moment;
        int signal;
        std::string driver = "device.wait(math.maxinteger)";
    } cases[] = {
        // Blocked by the parent and pending: it comes as soon as the handlers are in place.
        {"pending", SIGINT},
        {"pending", SIGTERM},
        {"pending", SIGHUP},
        {"in the first frame", SIGTERM, "os.execute('kill -TERM $PPID') device.wait(math.maxinteger)"},
        // The update's metadata, the slowest step, stalls.
        {"held", SIGHUP},
    };
    for (const auto& [moment, signal, driver] : cases) {
        SCOPED_TRACE(moment + ' ' + std::to_string(signal));
        if (moment == "held") {
            site.server.Misbehave("/main/version.meta", Fault::Stall);
        }
        // Only the pending cases hand a signal to the child at its creation. In the others the
        // driver sends it, or the test does once the metadata has been asked for.
        ChildProcess run(Command(driver), moment == "pending" ? std::optional(signal) : std::nullopt);
        if (moment == "held") {
            ASSERT_TRUE(WaitUntil(metadataRequested));
            run.SendSignal(signal);
        }
        const ProcessResult result = run.Wait();
        // The number differs with the signal: 129 for SIGHUP, 130 for SIGINT and 143 for SIGTERM.
        EXPECT_EQ(result.status, 128 + signal);
        EXPECT_EQ(result.output, "") << "the start module ran";
        EXPECT_EQ(result.errors, "");
    }
    // The log ends in a complete line after the last of the runs, so none of them was cut off
    // while writing.
    EXPECT_THAT(data.Read("gamedata/applog.txt"), testing::EndsWith("\r\n"));
}

TEST_F(StartupTest, ASignalThatTheParentIgnoresStaysIgnored) {
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", "Quarlow.Lua.LuaManager.CloseUpdateDialog()"}});
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string name = std::to_string(signal);
        // As `nohup` leaves SIGHUP, or a shell SIGINT for a job in the background.
        std::vector<std::string> command{"/bin/sh", "-c", "trap '' " + name + "; exec \"$0\" \"$@\""};
        // The shell takes the first argument after its script as `$0`, which is the runner, and
        // the rest as `$@`. A signal ignored by `trap ''` stays ignored across exec, and exec
        // keeps the process, so its status is the runner's.
        const std::vector<std::string> run =
            Command("await_game() os.execute('kill -" + name + " $PPID') device.wait(5) os.exit(7)");
        command.insert(command.end(), run.begin(), run.end());
        const ProcessResult result = RunProcess(command);
        // Status 7 comes from the driver's own exit after the kill and a wait. A runner that took
        // the signal would end with 128 plus its number instead.
        EXPECT_EQ(result.status, 7);
        EXPECT_EQ(result.errors, "");
    }
}

TEST_F(StartupTest, AStartModuleThatRaisesEndsTheRunAtOnce) {
    package.Write("gamedata/main/luacode/luamaininit.lua", "\nerror('no start')");
    // The command is put together by hand below, because the fixture's helper adds a driver each
    // time and two of the cases must have none.
    const std::string driver = scripts.Write("driver.lua", "device.wait(math.maxinteger)");
    // Neither a driver that waits without end nor a million frames may delay the end once the
    // start module has raised, so both are tried alone and together.
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{},
                                               {"--frames", "1000000"},
                                               {"--driver", driver},
                                               {"--driver", driver, "--frames", "1000000"}}) {
        std::vector<std::string> command{THORNWAKE_RUNNER, "--package", package.Path(), "--data",
                                         data.Path()};
        command.insert(command.end(), options.begin(), options.end());
        const ProcessResult result = RunProcess(command);
        EXPECT_EQ(result.status, 1) << testing::PrintToString(options);
        EXPECT_THAT(
            result.errors,
            HasSubstr("thornwake: the start module raised: luamaininit:2: no start\nstack traceback:"));
    }
}

TEST_F(StartupTest, ARefusedChannelOpensNothingAndEndsTheRunBeforeItsFirstFrame) {
    package.Write("resources/thornwake_platform.txt", "none\n");

    const ProcessResult result = RunProcess(Command("print('played')"));
    // A start that fails before its first frame ends with 2, whereas a start module that raises
    // ends with 1.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.errors,
                testing::ContainsRegex("thornwake: the start's first stage raised: .*null agent in "
                                       "PlatformManager.Init"));
    // With no log written, the refusal must have come before the logs were opened.
    EXPECT_FALSE(data.Exists("gamedata/applog.txt"));
}

TEST_F(StartupTest, ABrokenResourceOfTheFirstStageEndsTheRunNamingIt) {
    const std::string screen = "resources/DownLoadConfirm.template.json";
    const std::string channel = "resources/thornwake_platform.txt";
    const auto refusal = [&](const std::string& file, const std::string& why) {
        return "Cannot read \"" + package.Path(file) + "\": " + why;
    };
    const auto unknown = [&](const std::string& text) {
        return "null agent in PlatformManager.Init: \"" + package.Path(channel) + "\" names the channel " +
               text;
    };
    using Spoil = std::function<void(const std::string&)>;
    // Wraps another change so that the shipped file is removed first, since a pipe, folder or link
    // cannot be made under a name already taken. With an empty function inside, it just removes
    // the file.
    const auto replace = [](const Spoil& make) -> Spoil {
        // The inner function is captured by value, as the returned one is called long after the
        // argument has gone.
        return [make](const std::string& path) {
            std::filesystem::remove(path);
            make(path);
        };
    };
    const auto write = [](std::string bytes) -> Spoil {
        return [bytes](const std::string& path) { std::ofstream(path, std::ios::trunc) << bytes; };
    };
    // Sparse, so that only a read would take room.
    const Spoil enlarge = [](const std::string& path) { std::filesystem::resize_file(path, 4ULL << 30); };
    const struct {
        std::string file;
        Spoil spoil;
        std::string error;
    } cases[] = {
        {screen, replace([](const std::string&) {}),
         "\"" + package.Path("resources") + "\" holds no Engine.SceneObject named \"DownLoadConfirm\""},
        {screen, replace([](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }),
         refusal(screen, "it is a named pipe")},
        {screen, replace([](const std::string& path) { std::filesystem::create_directory(path); }),
         refusal(screen, "it is a folder")},
        {screen, replace([](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }),
         refusal(screen, "it is a device")},
        {screen, enlarge, refusal(screen, "it is larger than 16777216 bytes")},
        {channel, enlarge, refusal(channel, "it is larger than 16777216 bytes")},
        {channel, write(""), unknown("\"\"")},
        {channel, write("elsewhere"), unknown("\"elsewhere\"")},
    };
    for (const auto& [file, spoil, error] : cases) {
        SCOPED_TRACE(error);
        // The shipped bytes are kept and put back after the run, so each case starts from a whole
        // package and spoils one file only.
        const std::string shipped = package.Read(file);
        spoil(package.Path(file));
        const ProcessResult result = RunProcess(Command("print('played')"));
        std::filesystem::remove_all(package.Path(file));
        package.Write(file, shipped);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors, HasSubstr("thornwake: the start's first stage raised: "));
        EXPECT_THAT(result.errors, HasSubstr(error));
    }
}

TEST_F(StartupTest, AnUnusableDataFolderEndsTheRunBeforeItsFirstFrame) {
    // With nothing else in this folder, counting its entries shows whether a failed start made
    // anything beside the data folder.
    const ScratchFolder root; // Holds the data folder, and nothing else.
    const std::string folder = root.Path("data");
    // Each case must end with status 2, print nothing and leave the data folder's name as the
    // single entry of its parent.
    const auto run = [&](const std::string& error) {
        const ProcessResult result =
            RunProcess({THORNWAKE_RUNNER, "--package", package.Path(), "--data", folder});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors, HasSubstr(error));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Path()), {}), 1);
    };
    package.Write("gamedata/main/luacode/luamaininit.lua", "print('started')");
    {
        SCOPED_TRACE("the data folder a plain file");
        root.Write("data", "");
        run("Cannot create the data folder");
        std::filesystem::remove_all(folder);
    }
    // The logs' folder cannot be made, or the logs cannot be opened in it.
    for (const auto& [name, error] :
         {std::pair<std::string, std::string>("data", "Cannot create \"" + folder + "/gamedata\": "),
          std::pair<std::string, std::string>("data/gamedata", "client.lock\": ")}) {
        SCOPED_TRACE(name + " immutable");
        {
            // The inner block ends this object before the folder is removed, since nothing can be
            // deleted from a folder while it is immutable.
            const ImmutableFolder locked(root.Path(name));
            // Setting the flag may not be possible for this user or file system, and the case is
            // then passed over.
            if (locked.Holds()) {
                run(error);
            }
        }
        std::filesystem::remove_all(folder);
    }
}

/// Every name below the folder, links not followed: the bytes of a file, where a link leads, or what else
/// stands there.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    namespace fs = std::filesystem;
    // The map is ordered by path, so two snapshots can be compared whatever order the folders were
    // walked in.
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The type is taken without following links, and only regular files are read: opening a
        // named pipe could block the test.
        const fs::file_type type = entry.symlink_status().type();
        names[entry.path()] = type == fs::file_type::regular ? Base::ReadFile(entry.path())
                              : type == fs::file_type::symlink
                                  ? "a link to " + fs::read_symlink(entry.path()).native()
                                  : Base::Format("of type {0}", static_cast<int>(type));
    }
    return names;
}

/// The same, taking the logs of the run that holds the folder as they were in `before`: they may still take
/// its last lines, as long as none of another run's are among them.
std::map<std::string, std::string> SnapshotBesideItsHolder(const std::string& folder,
                                                           const std::map<std::string, std::string>& before) {
    auto after = Snapshot(folder);
    for (const char* log : {"gamedata/applog.txt", "gamedata/engine.txt"}) {
        const std::string path = folder + '/' + log;
        // Only a log that still begins with its old text is put back to it. If the old text was
        // two lines and a third was added, that third is checked and dropped; a log that was
        // rewritten stays as it is and fails the caller's comparison.
        if (before.contains(path) && after[path].starts_with(before.at(path))) {
            EXPECT_THAT(after[path].substr(before.at(path).size()), Not(HasSubstr("Device Info"))) << log;
            after[path] = before.at(path);
        }
    }
    return after;
}

/// Plants a stand-in at `path` in place of what stands there.
using NotePlanter = std::function<void(const std::string& path, const ScratchFolder& outside)>;

// Each planter is called after the note has been removed. Those that lead outside first write a
// file there, whose path is what Write returns.
std::vector<std::pair<std::string, NotePlanter>> NoteStandIns() {
    namespace fs = std::filesystem;
    return {
        {"a link outside",
         [](const std::string& path, const ScratchFolder& outside) {
             fs::create_symlink(outside.Write("note", "1\n"), path);
         }},
        {"a dangling link",
         [](const std::string& path, const ScratchFolder&) { fs::create_symlink("nowhere", path); }},
        {"a named pipe",
         [](const std::string& path, const ScratchFolder&) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
        {"a folder", [](const std::string& path, const ScratchFolder&) { fs::create_directory(path); }},
        {"a hard link outside",
         [](const std::string& path, const ScratchFolder& outside) {
             fs::create_hard_link(outside.Write("note", "1\n"), path);
         }},
        {"nothing", [](const std::string&, const ScratchFolder&) {}},
        {"a note naming a process that does not hold the lock",
         [](const std::string& path, const ScratchFolder&) {
             // This names the test process, which is alive but holds no lock, so a second run that
             // believed the note would report the wrong process.
             Base::WriteFileAtomically(path, Base::Format("{0}\n", getpid()));
         }},
    };
}

// The lock is on the data folder itself, which nothing inside it can replace: whatever stands in the place of
// the holder's note, and however many names the folder's files have, a second run ends before it looks at
// anything there, naming the holder. A kill lets go of the lock.
TEST_F(StartupTest, OneRunAtATimeHoldsTheDataFolder) {
    namespace fs = std::filesystem;
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", kStartModule}});
    const std::string playing = "await_game() print('playing') device.wait(math.maxinteger)";
    ChildProcess first(Command(playing));
    ASSERT_TRUE(WaitUntil([&] { return first.Output() == "running 1.0.0\nplaying\n"; })) << first.Output();
    const std::string note = data.Path("gamedata/client.lock");
    EXPECT_EQ(data.Read("gamedata/client.lock"), Base::Format("{0}\n", first.Id()));
    // Takes a snapshot before and after a second run, so any change it made to the folder fails
    // the test. The message has to name the true holder even when the note is missing or names
    // another process.
    const auto refused = [&](const std::string& trace) {
        SCOPED_TRACE(trace);
        const auto before = Snapshot(data.Path());
        const ProcessResult result = RunProcess(Command("await_game()"));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors,
                    HasSubstr(Base::Format("{0:q} is in use by another run of the game (process {1})\n",
                                           data.Path(), first.Id())));
        EXPECT_EQ(SnapshotBesideItsHolder(data.Path(), before), before);
    };
    refused("the note as the holder wrote it");
    for (const auto& [name, plant] : NoteStandIns()) {
        const ScratchFolder outside;
        fs::remove_all(note);
        plant(note, outside);
        refused(name);
    }

    // A copy whose files are second names of the holder's, its note and logs included, is another folder:
    // its run plays, and makes each of its own files anew rather than writing through it.
    data.Write("gamedata/client.lock", Base::Format("{0}\n", first.Id()));
    const ScratchFolder copies;
    const std::string copy = copies.Path("data");
    // Hard links are made in place of copies of the files, so both folders share the same bytes,
    // and a write through a name in one would change the other.
    fs::copy(data.Path(), copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    refused("a second name for every file");
    const auto before = Snapshot(data.Path());
    // The command is built for the original folder, and the element after `--data` is then
    // exchanged for the copy.
    std::vector<std::string> command = Command("await_game()");
    *(std::ranges::find(command, "--data") + 1) = copy;
    const ProcessResult besides = RunProcess(command);
    EXPECT_EQ(besides.status, 0) << besides.errors;
    // The run on the copy has written its own note and logs by now, yet the holder's files must be
    // as before, apart from lines that the holder added itself.
    EXPECT_EQ(SnapshotBesideItsHolder(data.Path(), before), before);
    for (const char* name : {"client.lock", "applog.txt", "engine.txt"}) {
        EXPECT_THAT(Base::ReadFile(copy + "/gamedata/engine.txt"),
                    HasSubstr(Base::Format("Making \"{0}/gamedata/{1}\" anew: it has 2 names", copy, name)));
    }

    // SIGKILL cannot be caught, so the runner gets no chance to tidy up. The system drops the lock
    // with the process, and the next start must succeed on what is left.
    first.SendSignal(SIGKILL);
    EXPECT_EQ(first.Wait().status, 128 + SIGKILL);
    EXPECT_EQ(Play("await_game()").output, "running 1.0.0\n");
}

// Nothing of the data folder is looked at, let alone healed, moved or removed, before the lock is held:
// with the lock held here, everything that a start would make anew stays as it is, and so does all outside.
TEST_F(StartupTest, ARunRefusedItsDataFolderHealsNothingThere) {
    namespace fs = std::filesystem;
    site.Ship(package, 1000000, {{"luacode/luamaininit.lua", kStartModule}});
    const ScratchFolder outside;
    outside.Write("kept/applog.txt", "outside");
    // The child must not inherit this descriptor, since a flock belongs to the open file and would
    // be shared with it.
    const Base::Descriptor folder(open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // LOCK_NB makes a lock that is already taken fail here at once, where a plain request would
    // wait.
    ASSERT_EQ(flock(folder.Number(), LOCK_EX | LOCK_NB), 0);
    const auto refused = [&] {
        const auto before = Snapshot(data.Path());
        // The outside folder is compared as well, since links lead there and a run that healed or
        // wrote through them would change it.
        const auto outsideBefore = Snapshot(outside.Path());
        const ProcessResult result = RunProcess(Command("await_game()"));
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.errors,
                    HasSubstr(Base::Format("{0:q} is in use by another run of the game (process {1})\n",
                                           data.Path(), getpid())));
        EXPECT_EQ(Snapshot(data.Path()), before);
        EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
    };
    data.Write(".0123456789abcdef.tmp", "left by a cut write");
    {
        SCOPED_TRACE("gamedata a link outside");
        fs::create_symlink(outside.Path("kept"), data.Path("gamedata"));
        refused();
        // This removes the link alone and leaves its target, so the outside folder can be used
        // again below.
        fs::remove(data.Path("gamedata"));
    }
    SCOPED_TRACE("stand-ins in gamedata");
    data.Write("gamedata/notice", "a file");
    // Writing a file below this name turns the name into a folder, where a start would expect a
    // plain file.
    data.Write("gamedata/applog_history.txt/inner", "a folder");
    data.Write("gamedata/.0123456789abcdef.tmp", "left by a cut write");
    // This link and the hard link after it lead to the same outside file, so writing through
    // either would show in the outside snapshot.
    fs::create_symlink(outside.Path("kept/applog.txt"), data.Path("gamedata/engine.txt"));
    fs::create_hard_link(outside.Path("kept/applog.txt"), data.Path("gamedata/applog.txt"));
    ASSERT_EQ(mkfifo(data.Path("gamedata/client.lock").c_str(), 0666), 0);
    refused();
}

TEST_F(StartupTest, AGamedataThatIsNoPlainFolderIsMadeAnewAndTheFirstOnlineStartUpdates) {
    OfferPatch(1000);
    const std::string gamedata = data.Path("gamedata");
    // Each puts one thing in the place of the folder, with what it leads to in the outside folder.
    std::vector<std::pair<std::string, std::function<bool(const std::string& outside)>>> standIns;
    for (const StandIn standIn : kStandIns) {
        if (standIn != StandIn::Folder) {
            // Captured by value, since these functions run after the loop and its variable have
            // ended.
            standIns.emplace_back(NameOf(standIn), [=](const std::string& outside) {
                return Plant(standIn, gamedata, outside, "bytes");
            });
        }
    }
    for (const FolderStandIn standIn : kFolderStandIns) {
        standIns.emplace_back(NameOf(standIn), [=, this](const std::string& outside) {
            data.Write("gamedata/applog.txt", "an earlier run");
            PlantFolder(standIn, gamedata, outside);
            return true;
        });
    }
    standIns.emplace_back("a link to itself", [&](const std::string&) {
        // The target is relative to the link's own folder, so the link resolves to itself and
        // opening it can never succeed.
        std::filesystem::create_symlink("gamedata", gamedata);
        return true;
    });

    for (const auto& [name, plant] : standIns) {
        SCOPED_TRACE(name);
        const ScratchFolder outside;
        if (!plant(outside.Path())) {
            continue; // This process may not make a device.
        }
        // Taken after planting, which may itself write to the outside folder; only what the run
        // changes should count.
        const auto outsideBefore = Snapshot(outside.Path());
        const ProcessResult result = Play("await_game()");
        EXPECT_EQ(result.output + result.errors, "running 1.1.0\n");
        // The status is read without following links, so a link to a folder would not pass as the
        // folder itself.
        EXPECT_EQ(std::filesystem::symlink_status(gamedata).type(), std::filesystem::file_type::directory);
        EXPECT_THAT(data.Read("gamedata/engine.txt"),
                    HasSubstr(Base::Format("Making \"{0}\" anew: it is ", gamedata)));
        EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
        std::filesystem::remove_all(gamedata);
    }
}

TEST_F(StartupTest, ADestroyDelegateThatRaisesStopsNeitherTheWorkersEndNorTheLogs) {
    package.Write("gamedata/main/luacode/waiter.lua",
                  "function update(pipe) require('threadsafepipe').pop(pipe) end");
    package.Write("gamedata/main/luacode/spinner.lua", "function update() while true do end end");
    package.Write("gamedata/main/luacode/luamaininit.lua", R"(
        local LuaManager, pipe = Quarlow.Lua.LuaManager, require("threadsafepipe").create()
        LuaManager.NewThread("waiter", pipe, pipe)
        LuaManager.NewThread("spinner", pipe, pipe)
        LuaManager.SetLuaDestroyDelegate(function()
            Quarlow.Log.LogInfo("Script", "last words")
            error("stumbled")
        end)
        LuaManager.CloseUpdateDialog())");

    // One worker waits on a pipe that nothing fills and the other loops without end, so the status
    // 0 that Play expects requires the shutdown to stop both, even though the destroy delegate has
    // raised.
    EXPECT_THAT(Play("await_game()").errors, HasSubstr("stumbled"));
    EXPECT_THAT(data.Read("gamedata/engine.txt"), HasSubstr("stumbled"));
    EXPECT_THAT(data.Read("gamedata/applog.txt"), HasSubstr("Script  last words\r\n"));
}

/// A port of the loopback address that refuses every connection for as long as it lives.
class ClosedPort {
public:
    // The socket is bound but never listens, so connections to it are refused, and keeping it
    // bound keeps others from taking the port. Port 0 lets the system choose a free one.
    ClosedPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address); // NOLINT: the sockets interface.
        EXPECT_EQ(bind(socket_, generic, size), 0);
        // Reads back the port that the system chose. The size is both input and output here, which
        // is why it is a variable.
        EXPECT_EQ(getsockname(socket_, generic, &size), 0);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(socket_); }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_;
    int port_ = 0;
};

TEST_F(StartupTest, OsExitTakesTheOrdinaryShutdownInEveryEnvironment) {
    const ClosedPort closed;
    package.Write("gamedata/main/luacode/exiting_worker.lua", "function update() os.exit(7) end");
    package.Write("gamedata/main/luacode/exiting_state.lua", "os.exit(7)");
    // Builds a start module that sends twenty requests to the closed port and leaves in its fifth
    // frame by way of `exit`. An empty `exit` gives a module that just runs on, for the case in
    // which the driver leaves.
    const auto startModule = [&closed](const std::string& exit) {
        return R"(
            local LuaManager = Quarlow.Lua.LuaManager
            for _ = 1, 20 do
                Quarlow.NetManager.HttpGetRequestAsync(")" +
               closed.Url() + R"(", function() end)
            end
            LuaManager.SetLuaDestroyDelegate(function()
                Quarlow.Log.LogInfo("Script", "last words")
                print("last words")
            end)
            local frames = 0
            LuaManager.SetLuaUpdateDelegate(function()
                frames = frames + 1
                if frames == 5 then )" +
               exit + R"( end
            end)
            LuaManager.CloseUpdateDialog())";
    };
    // The exits come from the main Lua state, a worker, a state made by the script and the driver.
    // The first is run five times, the others once.
    const struct {
        std::string exit;
        std::string driver;
        int runs;
    } cases[] = {
        {"os.exit(7)", "", 5},
        {"LuaManager.NewThread('exiting_worker', 0, 0)", "", 1},
        {"LuaManager.NewLuaState('exiting_state')", "", 1},
        {"", "await_game() device.wait(5) os.exit(7)", 1},
    };
    for (const auto& [exit, driver, runs] : cases) {
        SCOPED_TRACE(exit + driver);
        package.Write("gamedata/main/luacode/luamaininit.lua", startModule(exit));
        for (int run = 0; run < runs; ++run) {
            const ProcessResult result =
                RunProcess(Command(driver.empty() ? "device.wait(math.maxinteger)" : driver));
            EXPECT_EQ(result.status, 7) << result.errors;
            // The exact match shows that the destroy delegate ran once, neither skipped nor
            // repeated.
            EXPECT_EQ(result.output, "last words\n");
            EXPECT_THAT(data.Read("gamedata/applog.txt"), HasSubstr("Script  last words\r\n"));
            // Without this, the line from an earlier run could satisfy the check of the next one.
            std::filesystem::remove(data.Path("gamedata/applog.txt"));
        }
    }
}

TEST_F(StartupTest, EveryShutdownEndsWithTheStatusOfItsFirstCause) {
    package.Write("gamedata/main/luacode/waiter.lua",
                  "function update(pipe) require('threadsafepipe').pop(pipe) end");
    package.Write("gamedata/main/luacode/spinner.lua", "function update() while true do end end");
    // Quitting with 3 gives a status that no signal in the table produces, so it shows which cause
    // came first.
    constexpr const char* kQuit =
        "LuaManager.SetLuaUpdateDelegate(function() Engine.Application.Quit(3) end)";
    // It calls out as it loops: under the thread sanitizer a signal waits for a call. The runner's own tests
    // loop without one.
    constexpr const char* kSpin = R"(LuaManager.SetLuaDestroyDelegate(function()
        print('destroying')
        while true do require('thread').sleep(0.01) end
    end))";
    constexpr const char* kLeave = R"(LuaManager.SetLuaDestroyDelegate(function()
        Quarlow.Log.LogInfo("Script", "last words")
        print('destroying')
    end))";
    /// Each signal waits until the output ends with its text.
    using Signals = std::vector<std::pair<std::string, int>>;
    // Where the script quits first, a later SIGTERM leaves the status at 3. Where SIGINT comes
    // first, SIGTERM does not change 130, which is 128 plus 2.
    const struct {
        std::string startModule;
        Signals signals;
        int status;
        std::string error;
    } cases[] = {
        {std::string(kQuit) + " LuaManager.NewThread('waiter', pipe, pipe)",
         {},
         3,
         "within 2 s; it was waiting for destroying the objects: the Lua worker \"waiter\""},
        {std::string(kQuit) + " LuaManager.NewThread('spinner', pipe, pipe)",
         {},
         3,
         "the Lua worker \"spinner\""},
        {std::string(kQuit) + kSpin, {}, 3, "the Lua destroy function"},
        {std::string(kQuit) + kLeave + " LuaManager.NewThread('waiter', pipe, pipe)",
         {{"destroying\n", SIGTERM}},
         3,
         "a signal came while the run was ending"},
        {kSpin, {{"playing\n", SIGINT}, {"destroying\n", SIGTERM}}, 128 + SIGINT, "a signal came"},
        {kLeave, {{"playing\n", SIGHUP}}, 128 + SIGHUP, ""},
    };
    for (const auto& [startModule, signals, status, error] : cases) {
        SCOPED_TRACE(startModule);
        package.Write("gamedata/main/luacode/luamaininit.lua", R"(
            local LuaManager, pipe = Quarlow.Lua.LuaManager, require("threadsafepipe").create()
            LuaManager.CloseUpdateDialog()
            )" + startModule);
        // Cases without signals rely on the limit to end what is stuck, so it is a short 2 s. The
        // others get 300 s, so that the signal and not the limit decides how the run ends.
        ChildProcess run(Command("await_game() print('playing') device.wait(math.maxinteger)",
                                 {"--shutdown-limit", signals.empty() ? "2" : "300"}));
        for (const auto& [output, signal] : signals) {
            // Each signal waits for the text of its phase: after `playing` it starts the shutdown,
            // after `destroying` it meets one already under way.
            ASSERT_TRUE(WaitUntil([&run, &output] { return run.Output().ends_with(output); }));
            run.SendSignal(signal);
        }
        const ProcessResult result = run.Wait();
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.errors, HasSubstr(error));
        // Each text contains the empty one, so the search above proves nothing for a case without
        // an error, and the output is compared exactly instead.
        if (error.empty()) {
            EXPECT_EQ(result.errors, "");
            EXPECT_THAT(data.Read("gamedata/applog.txt"), HasSubstr("Script  last words\r\n"));
        }
    }
}

} // namespace
} // namespace Testing
