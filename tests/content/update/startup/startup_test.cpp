/*
 * Drives the start-up update machine frame by frame against a local site and checks where it
 * stops, what content can then be read, which requests the server saw and what was logged. A test
 * first arranges the shipped package, the published versions and the server's faults, because the
 * machine acts on them as soon as RunUntil or Resume runs it. Each Resume gives leave to go on, so
 * after a failed step it is also the retry. Errors that a test expects are taken from the
 * application log. Tests of a later start end this engine and run a second process on the same
 * folders.
 */
#include "app/channel/tester/package_type_manager.h"
#include "base/files.h"
#include "content/update/download/download_service.h"
#include "content/update/update_fixture.h"
#include "core/config.h"
#include "support/scratch_folder.h"
#include "support/stand_ins.h"
#include "support/tester/tester_signer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <tuple>

namespace Quarlow::FileSystem::Update {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using StartUpTest = UpdateTest;

// The machine must follow two relocations to find the site and then apply two patches in turn,
// from 1.0.0 over 1.0.1 to 1.0.2. The expected total is therefore the sum of both patch sizes.
TEST_F(StartUpTest, AFreshInstallFollowsRelocationsAndChainedPatchesAndTheNextStartDownloadsNothing) {
    const std::int64_t bytes = PublishNewer() + site.Publish("main", 1000200, {{"a", "newest a"}});
    // The shipped record leads to "old", which knows only "older", which knows where the package is now.
    package.Write("gamedata/main/version.meta", DumpJson(site.Record("main", kShipped, "old")));
    // Each stale place names a dead address before the good one, so the fetch has to pass over the
    // first to reach "/older" and then "/main".
    for (const auto& [folder, next] : {std::pair("old", "/older"), std::pair("older", "/main")}) {
        Json record = site.Record("main", kShipped, folder);
        record["relocate"] = Json::array({site.server.Url("/nowhere"), site.server.Url(next)});
        site.folder.Write(Format("{0}/version.meta", folder), DumpJson(record));
        site.folder.Write(Format("{0}/patch.meta", folder), "[]");
    }

    // RunUntil gives no leave to download, so the machine is still waiting here. Resume would have
    // gone straight on and the checks before the download would come too late.
    ASSERT_TRUE(RunUntil([] { return UpdateManager::Step() == Stage::HasNewVersion; }));
    // Starting from -1 shows that the call sets both values, since 0 is the expected result for
    // the first.
    std::int64_t complete = -1;
    std::int64_t total = -1;
    UpdateManager::GetAllDownloadProgress(complete, total);
    EXPECT_EQ(std::pair(complete, total), std::pair(std::int64_t{0}, bytes));
    EXPECT_THAT(site.RequestsOf(kPatch), ElementsAre());

    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(steps,
              "CheckMainRes DownloadMainUpdateMeta DownloadAppUpdateMeta CheckNewVersion HasNewVersion "
              "DownloadPatches CheckDownloadPatches Merge Clean ");
    EXPECT_EQ(MirvFS::GetVersion("main"), "1.0.2");
    // A version holds only the files it was published with. So "b" of 1.0.0 and "large" of 1.0.1
    // are both gone once 1.0.2 is merged.
    EXPECT_EQ(Read("a") + Read("b") + Read("large"), "newest a(none)(none)");
    EXPECT_FALSE(data.Exists(kCachedPatch));
    EXPECT_THAT(appLog.TakeErrors(),
                ElementsAre(HasSubstr("/nowhere/version.meta?time="), HasSubstr("/nowhere")));

    EXPECT_EQ(StartAgain({"a"}),
              "CheckMainRes DownloadMainUpdateMeta DownloadAppUpdateMeta CheckNewVersion Clean \nnewest a");
    // The server outlives the engine, so this count covers both processes: the one request was
    // made by the first start.
    EXPECT_EQ(site.RequestsOf(kPatch).size(), 1U);
}

// With an empty server list the machine skips the application's update data as well, sends no
// request at all and still ends in Clean with the shipped content.
TEST_F(StartUpTest, WithoutAVersionServerTheGameStartsOffline) {
    Json record = site.Record("main", kShipped);
    record["versionserver"] = Json::array();
    package.Write("gamedata/main/version.meta", DumpJson(record));

    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(steps, "CheckMainRes DownloadMainUpdateMeta CheckNewVersion Clean ");
    EXPECT_EQ(Read("a"), "shipped a");
    EXPECT_TRUE(site.server.Requests().empty());
}

/// One thing that may stand where the client keeps a folder of its own.
struct OwnFolderStandIn {
    std::string name;
    /// Puts it at the path, with what it leads to in the outside folder. False when this process may not.
    std::function<bool(const std::string& path, const std::string& outside)> plant;
};

// Test parameters hold only an index into this list. It is built again for the range, for each
// test name and in each test, so every call must give the same entries in the same order.
std::vector<OwnFolderStandIn> OwnFolderStandIns() {
    std::vector<OwnFolderStandIn> standIns;
    for (const Testing::StandIn standIn : Testing::kStandIns) {
        if (standIn != Testing::StandIn::Folder) {
            standIns.push_back(
                {std::string(NameOf(standIn)), [standIn](const auto& path, const auto& outside) {
                     return Testing::Plant(standIn, path, outside, "bytes");
                 }});
        }
    }
    for (const Testing::FolderStandIn standIn : Testing::kFolderStandIns) {
        standIns.push_back({std::string(NameOf(standIn)), [standIn](const auto& path, const auto& outside) {
                                std::filesystem::create_directories(path + "/inner");
                                Testing::PlantFolder(standIn, path, outside);
                                return true;
                            }});
    }
    // The link's target is its bare file name, which is resolved in the link's own folder. For
    // "gamedata/main/temp" the target is "temp", so following it leads back to the link without
    // end. The parent is made first because creating a link makes no folders.
    standIns.push_back({"a link to itself", [](const std::string& path, const auto&) {
                            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
                            std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
                            return true;
                        }});
    return standIns;
}

/// The folders that the client keeps for itself and for "main".
std::vector<std::string> OwnFolders() {
    return {"gamedata", "gamedata/main", "gamedata/main/temp", "gamedata/main/cache", "gamedata/main/trash"};
}

/// One of the folders, and what stands in its place.
using OwnFolderCase = std::tuple<std::string, std::size_t>;

class OwnFolderTest : public UpdateTest, public testing::WithParamInterface<OwnFolderCase> {
protected:
    /// Every name below the folder, with the bytes of each file.
    static std::map<std::string, std::string> Snapshot(const std::string& folder) {
        std::map<std::string, std::string> names;
        // The iterator lists links to folders but does not enter them, so a link that leads back
        // or elsewhere cannot make the walk endless.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Whatever is not a regular file is kept with empty bytes, so its appearance or loss
            // still shows in a comparison.
            names[entry.path()] = entry.is_regular_file() ? Base::ReadFile(entry.path()) : "";
        }
        return names;
    }
};

// The client must replace whatever stands in the folder's place, log that once, and update as
// usual. It must not write to, or delete from, the outside folder that a link may lead to.
TEST_P(OwnFolderTest, IsMadeAnewAndTheFirstOnlineStartUpdates) {
    const auto& [folder, index] = GetParam();
    const OwnFolderStandIn standIn = OwnFolderStandIns().at(index);
    SCOPED_TRACE(standIn.name + " at " + folder);
    site.Publish("main", kNewer, {{"a", "newer a"}});
    const Testing::ScratchFolder outside;
    const std::string path = data.Path(folder);
    if (!standIn.plant(path, outside.Path())) {
        GTEST_SKIP() << "This process may not make a device.";
    }
    // Taken after planting, since planting may itself put something in the outside folder.
    const auto outsideBefore = Snapshot(outside.Path());

    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(Read("a"), "newer a");
    // symlink_status looks at the path itself, so a link left in place would be seen even if it
    // leads to a real folder. A missing path is accepted too, because the folder need not exist
    // once the update is over.
    EXPECT_THAT(std::filesystem::symlink_status(path).type(),
                testing::AnyOf(std::filesystem::file_type::directory, std::filesystem::file_type::not_found));
    EXPECT_THAT(appLog.Lines("anew"), ElementsAre(HasSubstr(Format("\"{0}\"", path))));
    EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
}

INSTANTIATE_TEST_SUITE_P(StartUp, OwnFolderTest,
                         testing::Combine(testing::ValuesIn(OwnFolders()),
                                          testing::Range(std::size_t{0}, OwnFolderStandIns().size())),
                         [](const testing::TestParamInfo<OwnFolderCase>& info) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores. The last parts of the five folders all differ, so they
                             // are enough: "gamedata/main/temp" with "a link to itself" becomes
                             // "temp_a_link_to_itself".
                             std::string name =
                                 std::filesystem::path(std::get<0>(info.param)).filename().native() + "_" +
                                 OwnFolderStandIns().at(std::get<1>(info.param)).name;
                             std::ranges::replace_if(
                                 name,
                                 [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; },
                                 '_');
                             return name;
                         });

// With no shipped "main" and no server record to start from, the machine still ends in Clean, and
// a later attempt to mount the package fails with a logged error instead of giving an empty one.
TEST_F(StartUpTest, AMissingMainPackageIsNeitherMountedNorMountable) {
    std::filesystem::remove_all(package.Path("gamedata/main"));
    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_FALSE(MirvFS::CreateResOverLayFileSystem("main"));
    EXPECT_TRUE(appLog.TakeError("CreateResOverLayFileSystem:main Fail"));
}

// "models" is required and "voice" is optional, while "../outside" and "main" are names that the
// client must refuse with an error. The fault strikes the first request for the patch list of
// "voice", which makes the first Resume stop.
TEST_F(StartUpTest, RequiredPackagesAreInstalledAndOptionalOnesOnlyExamined) {
    site.Publish("models", 100, {{"hero", "a hero"}});
    const std::int64_t voiceBytes = site.Publish("voice", 100, {{"hello", "hello"}});
    site.Announce("models", true);
    site.Announce("voice", false);
    site.Announce("../outside", true);
    site.Announce("main", true);
    site.server.Misbehave("/voice/patch.meta", Fault::ErrorStatus);

    EXPECT_EQ(Resume(), Stage::DownloadSubUpdateMetaFail);
    EXPECT_EQ(Resume(), Stage::Clean);
    // The retry asks again only for what failed: "models" had its answer in the first round,
    // "voice" needed a second.
    EXPECT_EQ(site.RequestsOf("/models/version.meta").size(), 1U);
    EXPECT_EQ(site.RequestsOf("/voice/version.meta").size(), 2U);
    EXPECT_THAT(site.RequestsOf("/voice/100.zip"), ElementsAre());
    EXPECT_EQ(Read("models:hero") + Read("voice:hello"), "a hero(none)");
    EXPECT_FALSE(data.Exists("outside"));
    // This call logs the "voice Fail" that comes last in the list of errors below, so it has to
    // run before they are taken.
    EXPECT_FALSE(MirvFS::CreateResOverLayFileSystem("voice"));
    EXPECT_THAT(appLog.TakeErrors(), ElementsAre(HasSubstr("\"../outside\""), HasSubstr("\"main\""),
                                                 HasSubstr("/voice/patch.meta"), HasSubstr("voice Fail")));

    std::int64_t complete = 0;
    std::int64_t total = 0;
    UpdateManager::GetDownloadProgress("voice", complete, total);
    // The size is known although nothing of the patch was downloaded, because the examination
    // reads the package's patch list.
    EXPECT_EQ(total, voiceBytes);
    RunLua(R"(local Update = Quarlow.FileSystem.Update
        local manager = Update.UpdateManager
        assert(manager.Step == Update.UpdateManagerStep.Clean and manager.Step == 19)
        assert(manager.GetMainUpdateStateCheck())
        assert(manager.UpdateStateChecks.models == true and manager.UpdateStateChecks.voice == false)
        assert(manager.SubUpdateStates.models == nil and manager.SubUpdateStates.voice:HasNewVersion()))");
}

// One row of the table in FaultCases: what the server does wrong at one path, and how the client
// should come through it.
struct FaultCase {
    const char* name;
    const char* path;
    // Used up in order, one for each request to the path.
    std::vector<Servers::Fault> faults;
    // The step that each Resume must stop in before the last one reaches Clean.
    std::vector<UpdateManagerStep> stops;
    /// Of each request of the patch: whether it resumed from the middle.
    std::vector<bool> resumed = {false};
};

// Gives the name both in failure messages and, through PrintToStringParamName, as the end of the
// test's name. Names in the table must therefore be unique and free of blanks.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class FaultTest : public UpdateTest, public testing::WithParamInterface<FaultCase> {};

// Walks through the expected stops, then checks that each request for the patch began where it
// should.
TEST_P(FaultTest, PostsItsStepAndTheRetrySucceeds) {
    const std::int64_t size = PublishNewer();
    for (const Fault fault : GetParam().faults) {
        site.server.Misbehave(GetParam().path, fault);
    }
    for (const Stage stop : GetParam().stops) {
        ASSERT_EQ(Resume(), stop);
    }
    ASSERT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(Read("a"), "newer a");

    std::vector<std::string> ranges;
    for (const bool resumed : GetParam().resumed) {
        // A cut transfer leaves the first half behind. For a patch of 1000 bytes a fresh request
        // reads "bytes=0-999" and a resumed one "bytes=500-999".
        ranges.push_back(Format("bytes={0}-{1}", resumed ? size / 2 : 0, size - 1));
    }
    EXPECT_EQ(site.RequestsOf(kPatch), ranges);
    appLog.TakeErrors();
}

std::vector<FaultCase> FaultCases() {
    using enum Servers::Fault;
    using enum UpdateManagerStep;
    // The same path as kPatch, which is a protected member of the fixture and out of reach for a
    // free function.
    const char* patch = "/main/1000100.zip";
    // What is kept after a fault decides the next range. After a cut, or an error status, the half
    // already there is kept and resumed. After an ignored range or a corrupt file the next request
    // starts from zero. The last three rows fail before the patch is asked for, so they keep the
    // default of one whole request.
    return {
        {"CutConnection", patch, {Cut}, {DownloadPatchesFail}, {false, true}},
        {"IgnoredRange",
         patch,
         {Cut, IgnoreRange},
         {DownloadPatchesFail, DownloadPatchesFail},
         {false, true, false}},
        {"CorruptFile", patch, {Corrupt}, {CheckDownloadPatchesError}, {false, false}},
        {"ErrorStatus",
         patch,
         {Cut, ErrorStatus},
         {DownloadPatchesFail, DownloadPatchesFail},
         {false, true, true}},
        {"MalformedVersion", "/main/version.meta", {Corrupt}, {DownloadMainUpdateMetaFail}},
        {"CutPatchList", "/main/patch.meta", {Cut}, {DownloadMainUpdateMetaFail}},
        {"MalformedAppUpdate", "/main/appupdate.meta", {Corrupt}, {DownloadAppUpdateMetaFail}},
    };
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, testing::ValuesIn(FaultCases()),
                         testing::PrintToStringParamName());

// The first mirror refuses the connection and is left at once. The second delivers half before it
// is cut, which counts as progress, so it is asked again. Its error status then brings nothing
// new, and the fourth attempt goes to the copy. That makes three failures and two requests to the
// second mirror.
TEST_F(StartUpTest, AMirrorIsKeptOnlyWhileItMakesProgress) {
    PublishNewer();
    site.folder.Write("copy/1000100.zip", site.folder.Read("main/1000100.zip"));
    site.Amend("main", "downloadserver",
               {"http://127.0.0.1:1", site.server.Url("/main"), site.server.Url("/copy")});
    site.server.Misbehave(kPatch, Fault::Cut);
    site.server.Misbehave(kPatch, Fault::ErrorStatus);

    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(Resume(), Stage::DownloadPatchesFail);
    }
    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(site.RequestsOf(kPatch).size(), 2U);
    // The range must not start at zero: the half that came from one mirror is completed from
    // another.
    EXPECT_THAT(site.RequestsOf("/copy/1000100.zip"), ElementsAre(Not(HasSubstr("=0-"))));
    EXPECT_THAT(appLog.TakeErrors(),
                ElementsAre(HasSubstr("exception = "), EndsWith("status = Error"), HasSubstr("status 503")));
}

// An overlong address is given once as a relocation and once as a mirror, so both the fetch and
// the download have to log it. Each is followed by a good one, and the update still succeeds.
TEST_F(StartUpTest, TheLogCutsTheAddressesThatAnswersGive) {
    PublishNewer();
    const std::string longPath(20'000, 'p');
    package.Write("gamedata/main/version.meta", DumpJson(site.Record("main", kShipped, "old")));
    Json record = site.Record("main", kShipped, "old");
    record["relocate"] = Json::array({site.server.Url("/" + longPath), site.server.Url("/main")});
    site.folder.Write("old/version.meta", DumpJson(record));
    site.folder.Write("old/patch.meta", "[]");
    site.Amend("main", "downloadserver", {"http://127.0.0.1:1/" + longPath, site.server.Url("/main")});
    ASSERT_EQ(Resume(), Stage::DownloadPatchesFail);
    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_TRUE(appLog.Has("Download version.meta \"" + site.server.Url("/pppp")));
    for (const std::string& line : appLog.Lines()) {
        // The message shows only the first 200 characters, so a failure does not print the whole
        // address.
        EXPECT_LT(line.size(), 1000U) << line.substr(0, 200);
    }
    appLog.TakeErrors();
}

class TestPackStartUpTest : public UpdateTest {
protected:
    // The key has to be in app.json before the base SetUp starts the client.
    void SetUp() override {
        package.Write("app.json",
                      R"({"settings": {"tester": {"publicKey": ")" + signer.PublicKey() + "\"}}}");
        UpdateTest::SetUp();
    }

    const Testing::TesterSigner signer;
};

// Thirteen replacements, each doubling every "zip", would make 8192 copies or 24,576 bytes. The
// twelfth already passes the bound of 8192. The check then fails before any request for a patch,
// and a retry fails in the same way.
TEST_F(TestPackStartUpTest, APatchAddressThatGrowsPastItsBoundFailsTheCheckAndMayBeRetried) {
    // Only the patches' addresses end in "zip".
    Testing::TesterSigner::Replacements doubling(13, {"zip", "zipzip"});
    WriteFileAtomically(
        Config::ExternalPath() + "/cfgForTesterEncry.meta",
        signer.SignedFile(Testing::kFarFuture, Testing::TesterSigner::Hashing::Twice, doubling));
    // Init must come after the signed file is written, as that file is what makes this a test pack
    // and brings the replacements.
    PackageTypeManager::Init();
    ASSERT_TRUE(PackageTypeManager::IsTestPack());
    PublishNewer();

    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Resume(), Stage::CheckDownloadPatchesError);
        EXPECT_TRUE(appLog.TakeError("longer than the bound of 8192 bytes"));
    }
    EXPECT_TRUE(site.RequestsOf(kPatch).empty());
}

TEST_F(TestPackStartUpTest, AMirrorWhoseAddressGrowsPastItsBoundIsPassedOver) {
    // Doubling "copy" thirteen times would give 32,768 bytes, so only the second mirror's address
    // passes the bound. The others do not contain the word.
    Testing::TesterSigner::Replacements doubling(13, {"copy", "copycopy"});
    WriteFileAtomically(
        Config::ExternalPath() + "/cfgForTesterEncry.meta",
        signer.SignedFile(Testing::kFarFuture, Testing::TesterSigner::Hashing::Twice, doubling));
    PackageTypeManager::Init();
    PublishNewer();
    site.Amend("main", "downloadserver",
               {"http://127.0.0.1:1", site.server.Url("/copy"), site.server.Url("/main")});

    ASSERT_EQ(Resume(), Stage::DownloadPatchesFail);
    EXPECT_TRUE(appLog.TakeError("longer than the bound of 8192 bytes"));
    ASSERT_EQ(Resume(), Stage::DownloadPatchesFail);
    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(site.RequestsOf(kPatch).size(), 1U);
    appLog.TakeErrors();
}

TEST_F(StartUpTest, ARelocationCycleAndAMissingRouteFailTheFetch) {
    PublishNewer();
    // The record leads to itself, so the fetch asks for it until the limit of 16 requests and then
    // gives up without keeping a server version.
    site.Amend("main", "relocate", Json::array({site.server.Url("/main")}));
    EXPECT_EQ(Resume(), Stage::DownloadMainUpdateMetaFail);
    EXPECT_EQ(site.RequestsOf("/main/version.meta").size(), 16U);
    EXPECT_EQ(UpdateManager::GetMainUpdateState()->GetServerVersionMeta(), nullptr);
    EXPECT_TRUE(appLog.TakeError("16 hops"));

    site.Amend("main", "relocate", Json::array());
    // With the cycle gone the record is accepted, but an empty patch list offers no way from the
    // shipped version to the newer one.
    site.folder.Write("main/patch.meta", "[]");
    EXPECT_EQ(Resume(), Stage::DownloadMainUpdateMetaFail);
    EXPECT_TRUE(appLog.TakeError("No patches lead"));
}

TEST_F(StartUpTest, ACacheCheckThatGivesNoListIsTriedAgain) {
    PublishNewer();
    const std::string folder = data.Path("gamedata/main");
    // Before the download, and after it. Each of these events comes just before its check.
    for (UpdateEvent* event :
         {&UpdateManager::eventCheckNewVersion, &UpdateManager::eventCheckDownloadPatches}) {
        // A file in the folder's place keeps the check from listing the cache.
        const int blocking = event->Subscribe([&] {
            std::filesystem::rename(folder, folder + ".away");
            data.Write("gamedata/main", "a file in the folder's place");
        });
        ASSERT_EQ(Resume(), Stage::CheckDownloadPatchesError);
        // Unsubscribed before the folder is put back, or the handler could move it away again on
        // the next Resume.
        event->Unsubscribe(blocking);
        std::filesystem::remove(folder);
        std::filesystem::rename(folder + ".away", folder);
    }

    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_EQ(Read("a"), "newer a");
    // The patch was downloaded before the second blocked check and moved away and back with its
    // folder, so the last attempt finds it there.
    EXPECT_EQ(site.RequestsOf(kPatch).size(), 1U);
    EXPECT_EQ(appLog.TakeErrors().size(), 2U);
}

TEST_F(StartUpTest, AFailedMergeIsReportedOnceAndOnlyThatPackageIsMergedAgain) {
    PublishNewer();
    site.Publish("models", 100, {{"hero", "a hero"}});
    site.Announce("models", true);
    ASSERT_TRUE(RunUntil([] { return UpdateManager::Step() == Stage::HasNewVersion; }));
    const std::string patch = data.Path(kCachedPatch);
    // The event comes after the downloaded patch has passed its check, so the loss is met by the
    // merge itself.
    const int hiding =
        UpdateManager::eventMerge.Subscribe([&] { std::filesystem::rename(patch, patch + ".away"); });

    EXPECT_EQ(Resume(), Stage::MergeFail);
    // Three more frames in the failed step show that waiting there neither retries nor logs the
    // error again.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames == 3; }));
    EXPECT_THAT(appLog.TakeErrors(),
                ElementsAre(HasSubstr("missing or damaged"), HasSubstr("Merge main failed!")));

    // The retry posts the event once more. Were the handler still subscribed, it would hide the
    // patch again.
    UpdateManager::eventMerge.Unsubscribe(hiding);
    std::filesystem::rename(patch + ".away", patch);
    EXPECT_EQ(Resume(), Stage::Clean);
    EXPECT_THAT(steps, EndsWith("CheckDownloadPatches Merge MergeFail Merge Clean "));
    EXPECT_EQ(Read("a") + Read("models:hero"), "newer aa hero");
}

// Quit ends the client while work is still under way, from whatever state the test has brought it
// to. What it leaves on disk is then the starting point for StartAgain.
class QuitTest : public UpdateTest {
protected:
    /// In the order of the application's end.
    static void Quit() {
        MirvFS::Release();
        MirvFS::DestroyLogDelegate();
        Download::DownloadService::Release();
        UpdateManager::Release();
    }
};

TEST_F(QuitTest, InMidDownloadTheNextStartResumes) {
    const std::int64_t size = PublishNewer();
    site.server.Misbehave(kPatch, Fault::Stall);
    // Resume would not return here, since a stalled download neither ends nor fails at once. So
    // the test gives leave in every frame itself and stops when exactly half has arrived.
    ASSERT_TRUE(RunUntil([&] {
        UpdateManager::Next();
        std::int64_t complete = 0;
        std::int64_t total = 0;
        UpdateManager::GetAllDownloadProgress(complete, total);
        return complete == size / 2;
    }));
    Quit();
    // The running request must be cleared, not reported as failed.
    EXPECT_THAT(appLog.Lines("WebRequestAgent").back(), EndsWith("status = Clear"));

    EXPECT_THAT(StartAgain({"a"}), EndsWith("Merge Clean \nnewer a"));
    EXPECT_EQ(site.RequestsOf(kPatch).back(), Format("bytes={0}-{1}", size / 2, size - 1));
}

TEST_F(QuitTest, InMidFetchNothingWaitsForTheServer) {
    site.server.Misbehave("/main/patch.meta", Fault::Stall);
    // Waits until the server has the request, so that Quit certainly falls between question and
    // answer.
    ASSERT_TRUE(RunUntil([&] { return !site.RequestsOf("/main/patch.meta").empty(); }));
    Quit(); // A time-out would have logged an error.
}

TEST_F(QuitTest, InMidMergeTheNextStartFinishesWithoutDownloading) {
    Testing::UpdateSite::Files files = {{"a", "newer a"}};
    // Many files make the merge long enough to be caught in the middle.
    for (unsigned i = 0; i < 300; ++i) {
        files[Format("many/{0}", i)] = Testing::Noise(2000, i);
    }
    site.Publish("main", kNewer, files);
    ASSERT_TRUE(RunUntil([] {
        UpdateManager::Next();
        return UpdateManager::Step() == Stage::Merge;
    }));
    // This loop runs no frames, so the merge has to advance on another thread. It ends with the
    // first merged file, which puts Quit inside a merge that has begun.
    for (int merged = 0, total = 0; merged == 0; std::this_thread::yield()) {
        UpdateManager::GetMergeProgress(merged, total);
    }
    Quit();

    EXPECT_THAT(StartAgain({"a", "b"}), EndsWith("Clean \nnewer a\n(none)"));
    // The second process finishes from the patch in the cache, so the first download remains the
    // only one.
    EXPECT_EQ(site.RequestsOf(kPatch).size(), 1U);
}

} // namespace
} // namespace Quarlow::FileSystem::Update
