/*
 * Takes packages through whole updates by the library's C functions and checks both what a mount
 * then finds and what lies on the disk. The usual path is to ship a version, call `Restart` for a
 * new `state`, `Plan` a list of hops whose patches lie in the cache, merge, and compare
 * `MountedVersion`. `Plan` and the queries work on the current `state`, so one must have been
 * started before. Further tests damage layers, forge patches or put links in the place of folders,
 * and expect the content to stay that of one whole version. Tests that look for log lines share
 * one list through `KeepLogLine`.
 */
#include "base/files.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "base/zip/zip_writer.h"
#include "mirvfs/checksums.h"
#include "mirvfs/file_system.h"
#include "mirvfs/layer_index.h"
#include "mirvfs/update/update_state.h"
#include "package_fixture.h"
#include "simulated_disk.h"
#include "support/allocation_counter.h"
#include "support/patience.h"
#include "support/scratch_folder.h"
#include "support/stand_ins.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <filesystem>
#include <functional>
#include <future>
#include <mutex>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Base::Json;
using Mirvfs::FileSystemHandle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class UpdateTest : public PackageTest {
protected:
    // Each path has its own history: `kept` never changes, `a` always does, `back` goes in 2 and
    // returns empty in 3, `gone` goes for good, `dir/new` needs a folder, and `brief` lives in 2
    // alone.
    UpdateTest() {
        Define(1, {{"kept", "same"}, {"a", "one"}, {"back", "one"}, {"gone", "one"}});
        Define(2, {{"kept", "same"}, {"a", "two"}, {"dir/new", "two"}, {"brief", "two"}});
        Define(3, {{"kept", "same"}, {"a", "three"}, {"dir/new", "two"}, {"back", ""}});
    }

    static Json Offer(const std::string& name, int from, int to, std::int64_t size) {
        // Zero checksums are enough for a plan, which reads no patch. A test that merges has to
        // set the true ones.
        return {{"name", name}, {"from", from}, {"to", to}, {"adler32", 0}, {"crc32", 0}, {"size", size}};
    }

    /// A hop to version `last` of that many servers, offering a patch from each of `firsts` to the next
    /// version.
    static std::string CrowdedHop(std::uint32_t last, int servers, const std::vector<std::uint32_t>& firsts) {
        Json record = Record(last);
        // Starts at 1 because the record already names one server: with `servers` 2000 the list
        // ends up with 2000 entries.
        for (int i = 1; i < servers; ++i) {
            record["downloadserver"].push_back(Base::Format("http://files.example.org/mirror/{0}", i));
        }
        Json patches = Json::array();
        for (const std::uint32_t from : firsts) {
            // The running number keeps the names apart when several offers start from the same
            // version, as in `p1-0` and `p1-1`: an offer whose name is taken makes the plan fail.
            patches.push_back(Json{{"name", Base::Format("p{0}-{1}", from, patches.size())},
                                   {"from", from},
                                   {"to", std::uint32_t{from + 1}},
                                   {"adler32", 0},
                                   {"crc32", 0},
                                   {"size", 1}});
        }
        return Json::array({Json{{"version", record}, {"patch", patches}}}).dump();
    }

    // One step short of `last`: `Chain(30)` gives 1 to 29, which are the 29 patches that lead to
    // version 30.
    static std::vector<std::uint32_t> Chain(std::uint32_t last) {
        std::vector<std::uint32_t> firsts;
        for (std::uint32_t from = 1; from < last; ++from) {
            firsts.push_back(from);
        }
        return firsts;
    }

    // Gives 1 when there is a route to merge, 0 when the package is up to date, and a negative
    // number when the list is malformed, too large or leads nowhere.
    int Plan(const std::string& hops) const {
        return mirvfs_updatestate_checkNewVersion(state.Get(), hops.c_str(), 0);
    }

    Json Ask(std::int32_t (*query)(mirvfs_handle, char**)) const {
        // Throws when the query gives no text, which ends the test. Where no text is the expected
        // answer, a test calls `TakeText` itself.
        return Base::ParseJson(Mirvfs::TakeText(query, state.Get()).value());
    }

    /// One field of each file in the cache check's list.
    std::vector<Json> Cached(const char* field) const {
        std::vector<Json> values;
        // Each call runs the check of the cache anew, and that check also removes files that are
        // of no use. Calling this can therefore change the disk.
        for (const Json& file : Ask(mirvfs_updatestate_checkCachedRes)) {
            values.push_back(file.at(field));
        }
        return values;
    }

    // True when the check finds a whole package, be it shipped or updated. It is also true after a
    // damaged layer was discarded, as long as shipped content remains.
    bool Restart() {
        state = Start();
        return mirvfs_updatestate_checkRes(state.Get()) > 0;
    }

    Mirvfs::UpdateStateHandle state;
};

TEST_F(UpdateTest, ACancelledStateMergesNothingAndKeepsItsDownloads) {
    Ship(1);
    ASSERT_TRUE(Restart());
    const std::string hops = Hops(2, {CachePatch(1, 2)});
    ASSERT_EQ(Plan(hops), 1);
    mirvfs_updatestate_cancel(state.Get());
    EXPECT_FALSE(Mirvfs::TakeText(mirvfs_updatestate_checkCachedRes, state.Get()));
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 0);
    EXPECT_EQ(MountedVersion(), 1);

    // The cancel ends with its state: a new one makes the same plan and finds the patch whole,
    // with nothing to download.
    ASSERT_TRUE(Restart());
    ASSERT_EQ(Plan(hops), 1);
    EXPECT_THAT(Cached("needDownload"), ElementsAre(false));
}

TEST_F(UpdateTest, ChainedPatchesMergeIntoPlainFiles) {
    Ship(1);
    ASSERT_TRUE(Restart());
    // The patches are listed backwards, so the route has to come from their versions and not from
    // their places in the list.
    ASSERT_EQ(Plan(Hops(3, {CachePatch(2, 3), CachePatch(1, 2)})), 1);

    auto merging = std::async(std::launch::async, mirvfs_updatestate_merge, state.Get());
    std::int32_t files = 0;
    std::int32_t total = 0;
    for (bool ended = false; !ended;) {
        // The end is noted before the progress is read, so the last reading is taken after the
        // merge has finished and must show the final counts.
        ended = merging.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
        mirvfs_updatestate_getMergeProgress(state.Get(), &files, &total);
        ASSERT_LE(files, total);
    }
    EXPECT_EQ(merging.get(), 1);
    // The three are `a`, `back` and `dir/new`. `brief` is added by the first patch and removed by
    // the second, so it is never counted, and `kept` is in neither patch.
    EXPECT_EQ(std::pair(files, total), std::pair(3, 3));
    EXPECT_EQ(Ask(mirvfs_updatestate_getVersionMeta), Record(3));
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 1);
    EXPECT_EQ(mirvfs_updatestate_clean(state.Get()), 1);
    ASSERT_TRUE(TrashEmptied());

    EXPECT_EQ(MountedVersion(), 3);
    // `kept` is absent because it still comes from the application package. Nothing of `cache`,
    // `temp` or `trash` may show here either.
    EXPECT_THAT(Snapshot(persistent), ElementsAre(Key("res/.mirvfs-index"), Key("res/a"), Key("res/back"),
                                                  Key("res/dir/new"), Key("res/version.meta")));
    EXPECT_TRUE(Restart());
    EXPECT_EQ(MountedVersion(), 3);
}

TEST_F(UpdateTest, TheCleanUpMovesWhatStoppedUpdatesLeftAsideAndThePoolRemovesIt) {
    Ship(1);
    Update(1, 2);
    // What a stopped discard and a stopped merge leave, however much that is, and a download.
    constexpr int kLeft = 1000;
    for (int file = 0; file < kLeft; ++file) {
        // Spread over ten subfolders, so that the clean-up meets nested folders here and a flat
        // one below.
        scratch.Write(Base::Format("data/main/temp/discarded/{0}/{1}", file % 10, file), "old");
        scratch.Write(Base::Format("data/main/temp/res.staged/{0}", file), "new");
    }
    scratch.Write("data/main/cache/2-3.zip", "patch");
    // Moving them takes a handful of steps, as few as for nothing, so that the last step of an update never
    // waits for their removal.
    constexpr int kFewSteps = 12;
    {
        // Declared before the state that points to it, so that it outlives it. The steps count
        // from 0, so `HasFailed` stays false for up to 12 of them, while moving the 2000 files one
        // by one would go far beyond.
        SimulatedDisk disk(persistent, SimulatedDisk::Fault::Crash, kFewSteps);
        Mirvfs::UpdateState moving("main", Mirvfs::Folder(scratch.Path("app/main")),
                                   Mirvfs::Folder(persistent), &disk);
        moving.Clean();
        EXPECT_FALSE(disk.HasFailed());
    }
    EXPECT_TRUE(fs::is_empty(persistent + "/temp"));
    EXPECT_FALSE(fs::exists(persistent + "/cache"));
    // All of it still lies in the trash: 1000 discarded files, 1000 staged ones and the download
    // make 2001.
    EXPECT_THAT(Snapshot(persistent + "/trash"), testing::SizeIs(2 * kLeft + 1));
    EXPECT_EQ(MountedVersion(), 2);

    // On the real disk the pool empties the trash, with what the next clean-up moves in.
    scratch.Write("data/main/temp/discarded/again", "old");
    state = Start();
    EXPECT_EQ(mirvfs_updatestate_clean(state.Get()), 1);
    EXPECT_TRUE(TrashEmptied());
    EXPECT_TRUE(fs::is_empty(persistent + "/temp"));
    EXPECT_EQ(MountedVersion(), 2);
}

// Over several stopped updates, what one entry holds that cannot be removed stays alone, and is told once.
TEST_F(UpdateTest, TheTrashIsEmptiedPastWhatCannotBeRemoved) {
    Ship(1);
    Update(1, 2);
    const std::string stuck = scratch.Write("data/main/temp/res.staged/stuck", "immutable");
    // Stays open to the end, as the flag is cleared through it. That has to happen before the
    // fixture goes, whose folders could not be removed otherwise.
    const Base::Descriptor file(open(stuck.c_str(), O_RDONLY));
    int flags = FS_IMMUTABLE_FL;
    if (ioctl(file.Number(), FS_IOC_SETFLAGS, &flags) != 0) {
        GTEST_SKIP() << "This file system, or this user, cannot make a file immutable.";
    }
    // Only once all is checked: a sweep still asked for would then remove it.
    const Base::ScopeExit removable([&] { ioctl(file.Number(), FS_IOC_SETFLAGS, &(flags = 0)); });
    static std::vector<std::string> told; // Of the pool's thread too, which outlives the test.
    static std::mutex mutex;
    // The library takes a plain function pointer, so the lambda can capture nothing and reaches
    // the list and its lock as statics.
    mirvfs_setlogdelegate([](const char* text, std::int32_t level) {
        const std::scoped_lock lock(mutex);
        if (level == MIRVFS_LOG_WARNING) {
            told.emplace_back(text);
        }
    });
    // The stuck file alone, once the pool, which removes while the test looks, has come to it.
    const auto onlyStuckLeft = [&] {
        // The walk throws when the pool removes an entry under it. That only means that the sweep
        // is still going, so the wait tries again.
        try {
            const Tree trash = Snapshot(persistent + "/trash");
            return trash.size() == 1 && trash.begin()->first.ends_with("/res.staged/stuck");
        } catch (const std::exception&) {
            return false;
        }
    };
    // Each round adds 100 entries beside the stuck one, so a sweep that gave up at it would leave
    // some of them behind.
    for (int round = 0; round < 3; ++round) {
        for (int left = 0; left < 100; ++left) {
            scratch.Write(Base::Format("data/main/temp/discarded/{0}", left), "old");
        }
        state = Start();
        EXPECT_EQ(mirvfs_updatestate_clean(state.Get()), 1);
        ASSERT_TRUE(WaitUntil(onlyStuckLeft));
    }
    // The stuck file may be the last that a sweep comes to.
    EXPECT_TRUE(WaitUntil([&] {
        const std::scoped_lock lock(mutex);
        return !told.empty();
    }));
    EXPECT_TRUE(WaitUntil(onlyStuckLeft));
    const std::scoped_lock lock(mutex);
    // A single line after three rounds: later sweeps meet the same file again and must not tell of
    // it anew.
    EXPECT_THAT(told, ElementsAre(testing::AllOf(testing::HasSubstr("res.staged/stuck"),
                                                 testing::HasSubstr("Operation not permitted"))));
    EXPECT_EQ(MountedVersion(), 2);
}

TEST_F(UpdateTest, WhateverStandsInTheTrashsPlaceIsMadeAnewAndNothingThatItLeadsToIsRemoved) {
    Ship(1);
    Update(1, 2);
    const ScratchFolder outside;
    const std::string trash = persistent + "/trash";
    const struct {
        std::string what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to the layer", [&] { fs::create_symlink(persistent + "/res", trash); }},
        {"a link outside", [&] { fs::create_symlink(outside.Path(), trash); }},
        {"a link to the data folder", [&] { fs::create_symlink("..", trash); }},
        {"a file", [&] { scratch.Write("data/main/trash", "a file"); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        outside.Write("kept", "kept");
        // Removes a planted link itself and not what it leads to, so each case starts without a
        // trash.
        fs::remove_all(trash);
        plant();
        scratch.Write("data/main/temp/discarded/old", "old");
        state = Start();
        EXPECT_EQ(mirvfs_updatestate_clean(state.Get()), 1);
        EXPECT_TRUE(TrashEmptied());
        // The status of the link itself is asked for, as a link to a folder would otherwise pass
        // for one.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(trash)));
        EXPECT_TRUE(fs::is_empty(persistent + "/temp"));
        EXPECT_EQ(MountedVersion(), 2);
        EXPECT_THAT(Snapshot(outside.Path()), ElementsAre(std::pair("kept", "kept")));
    }
}

TEST_F(UpdateTest, ALaterUpdateDeletesMergedFilesAndBringsRemovedOnesBack) {
    Ship(1);
    Update(1, 2);
    EXPECT_EQ(MountedVersion(), 2);
    Update(2, 3);
    EXPECT_EQ(MountedVersion(), 3);
    // The mount would not show a file that the index leaves out, so the disk is looked at
    // directly.
    EXPECT_FALSE(scratch.Exists("data/main/res/brief"));
}

TEST_F(UpdateTest, NoLinkLeadsAnUpdateOutOfItsFolder) {
    // Leaves out `dir/new` and `brief`, so the patch from 2 has to delete a file below `res/dir`.
    Define(4, {{"kept", "same"}, {"a", "four"}});
    Ship(2);
    ASSERT_TRUE(Restart());
    const ScratchFolder outside;
    // Has the name of the file to be deleted: through the link at `res/dir`, `dir/new` would be
    // this one.
    outside.Write("new", "kept");
    // Where the update is staged, and a folder of a file that it deletes.
    fs::remove_all(persistent + "/temp");
    fs::create_symlink(outside.Path(), persistent + "/temp");
    fs::create_directories(persistent + "/res");
    fs::create_symlink(outside.Path(), persistent + "/res/dir");
    // The first round meets both links. The one at `temp` is then removed, so the second has to
    // fail because of `res/dir` alone.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Plan(Hops(4, {CachePatch(2, 4)})), 1);
        EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 0);
        EXPECT_THAT(Snapshot(outside.Path()), ElementsAre(std::pair("new", "kept")));
        fs::remove_all(persistent + "/temp");
    }
    fs::remove(persistent + "/res/dir");
    ASSERT_EQ(Plan(Hops(4, {CachePatch(2, 4)})), 1);
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 1);
    EXPECT_EQ(MountedVersion(), 4);
}

TEST_F(UpdateTest, ThePlanIsTheSmallestDownloadToTheLastHop) {
    Ship(1);
    ASSERT_TRUE(Restart());
    const auto route = [&](const std::vector<Json>& offers) {
        const int result = Plan(Hops(4, offers));
        // Joins the result and the chosen names, as in `1["a","b"]`, so one comparison covers
        // both.
        return std::to_string(result) + Json(Cached("filename")).dump();
    };
    const Json first = Offer("a", 1, 2, 10);
    const Json second = Offer("b", 2, 4, 10);
    EXPECT_EQ(route({first, second, Offer("c", 1, 4, 21), Offer("loop", 2, 1, 1)}), R"(1["a","b"])");
    EXPECT_EQ(route({first, second, Offer("c", 1, 4, 19), Offer("far", 1, 5, 1)}), R"(1["c"])");
    // Nothing leads from 2 to 3, so there is no route. The next list has one, but uses the name
    // `a` twice and is refused as well.
    EXPECT_EQ(route({first, Offer("b", 3, 4, 1)}), "-1[]");
    EXPECT_EQ(route({first, Offer("a", 2, 4, 1)}), "-1[]");
    // Offers of size -1 or 0 would win by size, yet they are passed over.
    EXPECT_EQ(route({first, second, Offer("c", 1, 4, -1), Offer("d", 1, 4, 0)}), R"(1["a","b"])");
    // A patch's name becomes a file name in the cache, so it may be no path at all. The package's
    // name is held to the same rule.
    for (const std::string name : {"", ".", "..", "../c", "/c", "c/d", "c\\d"}) {
        EXPECT_EQ(route({Offer(name, 1, 4, 1)}), "-1[]") << name;
        EXPECT_EQ(mirvfs_updatestate_create(name.c_str(), 0, 0), 0) << name;
    }

    // The last hop sets the target, even though the first names the higher version 9. Each patch
    // keeps the servers of the hop that listed it.
    const Json hops = {Base::ParseJson(Hops(9, {first}))[0], Base::ParseJson(Hops(4, {second}))[0]};
    EXPECT_EQ(Plan(hops.dump()), 1);
    EXPECT_EQ(Json(Cached("urls")).dump(), R"([["http://files9"],["http://files4"]])");

    // An empty list, a hop to the installed version 1 and one to the lower 0 all leave nothing to
    // do, and the merge of such a plan succeeds.
    for (const std::string& upToDate : {std::string("[]"), Hops(1, {first}), Hops(0, {})}) {
        EXPECT_EQ(Plan(upToDate), 0);
        EXPECT_THAT(Cached("filename"), IsEmpty());
        EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 1);
    }
    for (const char* malformed : {"", "{}", "[1]", R"([{"version": {"version": 4}}])"}) {
        EXPECT_LT(Plan(malformed), 0) << malformed;
    }
}

TEST_F(UpdateTest, TheCacheKeepsWhatIsWholeOrCanBeResumed) {
    Ship(1);
    ASSERT_TRUE(Restart());
    ASSERT_EQ(Plan(Hops(2, {CachePatch(1, 2)})), 1);
    EXPECT_THAT(Cached("fullpath"), ElementsAre(persistent + "/cache"));
    const std::string name = "data/main/cache/1-2.zip";
    const std::string whole = scratch.Read(name);
    const std::tuple<std::string, bool> cases[] = {
        {whole, true}, {whole.substr(0, 50), true}, {'?' + whole.substr(1), false}, {whole + '?', false}};
    // The whole file needs no download, and its first 50 bytes stay to be resumed. A file of full
    // size with a wrong first byte, or one byte too long, can never become right and is removed.
    for (const auto& [bytes, kept] : cases) {
        scratch.Write(name, bytes);
        EXPECT_THAT(Cached("needDownload"), ElementsAre(bytes != whole));
        EXPECT_EQ(scratch.Exists(name), kept);
    }
    // The last case has left the cache empty, so the merge fails. The plan outlives that: once the
    // file is back, the same state merges it.
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 0);
    scratch.Write(name, whole);
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 1);
}

TEST_F(UpdateTest, AnAbsentPackageIsInstalledFromVersionZero) {
    EXPECT_FALSE(Restart());
    EXPECT_EQ(Ask(mirvfs_updatestate_getVersionMeta).dump(),
              R"({"name":"main","version":0,"fromversion":0,"versionserver":[],"downloadserver":[]})");
    mirvfs_updatestate_addVersionUrl(state.Get(), "http://versions");
    ASSERT_EQ(Plan(Hops(2, {CachePatch(0, 2)})), 1);
    EXPECT_EQ(mirvfs_updatestate_writeInitalVersionMeta(state.Get()), 1);
    // The written record is what turns the -1 of an absent package into version 0, still without
    // files.
    EXPECT_EQ(MountedVersion(), 0);

    // Moves the planned state aside, since `Restart` replaces `state`. The older plan must still
    // merge after another state has checked the package.
    const Mirvfs::UpdateStateHandle planned = std::move(state);
    EXPECT_TRUE(Restart());
    EXPECT_EQ(Ask(mirvfs_updatestate_getVersionMeta).at("versionserver"), Record(0).at("versionserver"));
    EXPECT_EQ(mirvfs_updatestate_merge(planned.Get()), 1);
    EXPECT_EQ(MountedVersion(), 2);

    // Nothing was shipped, so a layer that loses a file has nothing to give way to and the package
    // is absent again.
    fs::remove(persistent + "/res/a");
    EXPECT_FALSE(Restart());
    EXPECT_EQ(MountedVersion(), -1);
}

TEST_F(UpdateTest, AddedVersionServersFollowTheRecordsOwnEachOnceInTheOrderFirstGiven) {
    Ship(1);
    ASSERT_TRUE(Restart());
    for (const char* url : {"http://b", "http://versions", "http://a", "http://b", "http://a"}) {
        mirvfs_updatestate_addVersionUrl(state.Get(), url);
    }
    const Json listed = Json::array({"http://versions", "http://b", "http://a"});
    EXPECT_EQ(Ask(mirvfs_updatestate_getVersionMeta).at("versionserver"), listed);
    // A repeat is also dropped after the list has been read once.
    mirvfs_updatestate_addVersionUrl(state.Get(), "http://b");
    EXPECT_EQ(Ask(mirvfs_updatestate_getVersionMeta).at("versionserver"), listed);
}

TEST_F(UpdateTest, DamagedLayersGiveWayToTheShippedContent) {
    const std::string index = "data/main/res/" + std::string(Mirvfs::LayerIndex::kFileName);
    const std::string record = "data/main/res/version.meta";
    const std::function<void()> damages[] = {
        [&] { fs::remove(persistent + "/res/dir/new"); },
        [&] { scratch.Write("data/main/res/a", "longer"); },
        [&] { fs::remove(scratch.Path(index)); },
        [&] { scratch.Write(index, Base::Replace(scratch.Read(index), "- gone\n", "")); },
        [&] { scratch.Write(record, Base::Replace(scratch.Read(record), "name", "nane")); },
        // A server that is no text, of the same size.
        [&] {
            // The quoted address has 15 characters, and so have the 5 and its 14 spaces: the
            // record stays valid JSON, and its size gives nothing away.
            scratch.Write(
                record, Base::Replace(scratch.Read(record), "\"http://files2\"", "5" + std::string(14, ' ')));
        },
        // Far larger than the memory, and no room on the disk.
        [&] { fs::resize_file(scratch.Path(index), std::uint64_t{8} << 40); },
    };
    Ship(1);
    for (const auto& damage : damages) {
        // Each damage needs a fresh update, as the restart before it has discarded the layer and
        // gone back to version 1.
        Update(1, 2);
        damage();
        EXPECT_TRUE(Restart());
        EXPECT_EQ(MountedVersion(), 1);
        // The layer goes as a whole, with its undamaged files: mixing them with the shipped ones
        // would give a version that never existed.
        EXPECT_THAT(Snapshot(persistent), IsEmpty());
    }
}

TEST_F(UpdateTest, AnUpgradeKeepsOnlyLayersThatAreNotOlder) {
    Ship(1);
    Update(1, 2);
    Update(2, 3);
    Ship(2);
    EXPECT_TRUE(Restart());
    EXPECT_EQ(MountedVersion(), 3);

    // Ships `gone`, which the old layer's index lists as removed: if that layer were kept, it
    // would hide the new file.
    Define(4, {{"a", "four"}, {"gone", "four"}});
    Ship(4);
    EXPECT_TRUE(Restart());
    EXPECT_EQ(Ask(mirvfs_updatestate_getVersionMeta), Record(4));
    EXPECT_EQ(MountedVersion(), 4);
}

TEST_F(UpdateTest, HostilePatchesChangeNothing) {
    const auto zip = [&](const Tree& entries) {
        Base::ZipWriter writer;
        // Each archive also holds a harmless entry with changed bytes, so a merge that stopped
        // halfway would show as a new `a`.
        writer.Add("files/a", "evil");
        for (const auto& [name, bytes] : entries) {
            writer.Add(name, bytes);
        }
        writer.Write(scratch.Path("made.zip"));
        return scratch.Read("made.zip");
    };
    // The writer refuses unsafe names, so they are put in afterwards.
    const auto named = [&](const std::string& name) {
        // Of the same length as the wanted name, so that the lengths and offsets stored in the
        // archive stay right after the exchange.
        const std::string harmless(name.size(), 'q');
        return Base::Replace(zip({{harmless, "evil"}}), harmless, name);
    };
    const auto removing = [&](const std::string& path) {
        return zip({{"patch.json", Json{{"remove", Json::array({path})}}.dump()}});
    };
    const std::string good = zip({{"files/z", std::string(5000, 'z')}});
    // `files/z` is the last entry, so searching from the end finds its local header, and below it
    // its record in the central directory.
    const std::size_t local = good.rfind("PK\3\4");
    const std::size_t central = good.rfind("PK\1\2");
    const auto altered = [](std::string bytes, std::size_t offset, std::string_view with) {
        return bytes.replace(offset, with.size(), with);
    };
    const auto sized = [&](std::string_view size) {
        // The size before compression stands at offset 22 of a local header and 24 of a central
        // record. Both are changed alike, so comparing the two cannot reveal the lie.
        return altered(altered(good, local + 22, size), central + 24, size);
    };

    struct Case {
        std::string title;
        std::string bytes;
        std::string lie; ///< The field of the list entry that is one too high.
    };
    // The cases play on version 2, where `dir` is a folder and `brief` a file. In the sorting case
    // `-` comes before `/`, so `files/a-x` stands between `files/a` and `files/a/b`, and comparing
    // neighbours would miss the clash. The stated sizes, low byte first, are 16 and 8192 for an
    // entry of 5000 bytes, then 2147483647.
    const Case cases[] = {
        {"escape", named("files/../../../../victim")},
        {"escape to the other layer", named("files/../base/a")},
        {"absolute", named(scratch.Path("victim"))},
        {"absolute below files", named("files/" + scratch.Path("victim"))},
        {"outside files", named("elsewhere/a")},
        {"the index", named("files/.mirvfs-index")},
        {"file over a merged folder", named("files/dir")},
        {"folder over a merged file", named("files/brief/x")},
        {"file over its own folder, past a name that sorts between",
         zip({{"files/a-x", "x"}, {"files/a/b", "y"}})},
        {"name too long for the disk", named("files/" + std::string(300, 'n'))},
        {"link", altered(good, central + 40, "\xff\xa1")},
        {"removal outside", removing("../../../victim")},
        {"absolute removal", removing(scratch.Path("victim"))},
        {"removal too long for the disk", removing(std::string(300, 'n'))},
        {"removal of the layer", removing(".")},
        {"removal that forges an index line", removing("x\n- kept")},
        {"malformed manifest", zip({{"patch.json", R"({"remove": "kept"})"}})},
        {"cut at the end", good.substr(0, good.size() - 10)},
        {"cut in the middle", good.substr(0, central / 2)},
        {"flipped bit", altered(good, local + 40, std::string(1, static_cast<char>(good[local + 40] ^ 1)))},
        {"entry longer than stated", sized({"\x10\0\0\0", 4})},
        {"entry shorter than stated", sized({"\0\x20\0\0", 4})},
        {"huge entry", sized("\xff\xff\xff\x7f")},
        {"false size", good, "size"},
        {"false CRC", good, "crc32"},
        {"false Adler sum", good, "adler32"},
    };
    const auto plan = [&](const Case& patch) {
        scratch.Write("data/main/cache/p", patch.bytes);
        Mirvfs::Checksums sums;
        sums.Add(patch.bytes);
        // The comparison adds 1 for the field that lies and 0 otherwise. In the other cases size
        // and sums are true, so the patch has to be refused for its content.
        Json offer = Offer("p", 2, 3, static_cast<std::int64_t>(sums.size) + (patch.lie == "size"));
        offer["crc32"] = sums.crc32 + (patch.lie == "crc32");
        offer["adler32"] = sums.adler32 + (patch.lie == "adler32");
        ASSERT_EQ(Plan(Hops(3, {offer})), 1);
    };

    Ship(1);
    Update(1, 2);
    scratch.Write("victim", "safe");
    ASSERT_TRUE(Restart());
    for (const Case& patch : cases) {
        SCOPED_TRACE(patch.title);
        plan(patch);
        // Taken after the patch was put in the cache, and over the whole scratch folder: a change
        // to `victim`, to the shipped files or to the layer would show, and so would a staged file
        // left behind.
        const Tree before = Snapshot(scratch.Path());
        ASSERT_EQ(mirvfs_updatestate_merge(state.Get()), 0);
        ASSERT_EQ(Snapshot(scratch.Path()), before);
    }
    EXPECT_EQ(MountedVersion(), 2);
    // The unaltered archive merges, which shows that the cases fail by their alterations and that
    // the refusals have not spoilt the state.
    plan({"good", good});
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 1);
}

TEST_F(UpdateTest, ReleasedAndForeignHandlesFail) {
    Ship(1);
    // A raw handle, as the test releases it by hand, and twice: the second release must do no
    // harm.
    const mirvfs_handle folder = mirvfs_assetmanager2filesystem_create("main");
    const Mirvfs::FileHandle file = Mirvfs::GetFile(folder, "a");
    EXPECT_EQ(mirvfs_overlayfilesystem_refreshFileList(folder), 0);
    mirvfs_filesystem_release(folder);
    mirvfs_filesystem_release(folder);
    EXPECT_FALSE(Mirvfs::GetFile(folder, "a"));
    // The handle is valid but names a file and not a stream. It has outlived its folder, as its
    // address can still be read below.
    EXPECT_LT(mirvfs_filestream_getlength(file.Get()), 0);
    EXPECT_EQ(mirvfs_updatestate_merge(file.Get()), 0);
    EXPECT_EQ(Mirvfs::TakeText(mirvfs_file_geturi, file.Get()), "AndroidAssetManager:main/a");
    EXPECT_EQ(mirvfs_assetmanager2filesystem_create("../data"), 0);
}

/// What the library logs, for the tests that look for a line.
std::vector<std::string>& LoggedLines() {
    static std::vector<std::string> lines;
    return lines;
}

void KeepLogLine(const char* text, std::int32_t) {
    LoggedLines().emplace_back(text);
}

bool Logged(std::string_view part) {
    return std::ranges::any_of(LoggedLines(),
                               [&](const std::string& line) { return Base::Contains(line, part); });
}

TEST_F(UpdateTest, TheOffersOfAHopShareItsServersAndALongRouteOfManyIsRefused) {
    mirvfs_setlogdelegate(KeepLogLine);
    Ship(1);
    ASSERT_TRUE(Restart());
    // Two thousand servers and as many offers, where each offer once took a copy of every server.
    const std::string hops = CrowdedHop(2, 2'000, std::vector<std::uint32_t>(2'000, 1));
    const AllocationCounter allocations;
    EXPECT_EQ(Plan(hops), 1);
    EXPECT_LT(allocations.Count(), 100'000u); // It was some 4,000,000.
    EXPECT_EQ(Cached("urls").at(0).size(), 2'000u);

    // Each patch of the route comes to the downloader with all 2,000 servers: 100 of them would be 12.8 MB.
    EXPECT_LT(Plan(CrowdedHop(101, 2'000, Chain(101))), 0);
    EXPECT_TRUE(Logged("The 100 patches of the update name more than the bound of 4194304 bytes"));
    // By the same measure 29 patches come to about 3.7 MB, just below the bound, so a long route
    // is not refused for its length alone.
    EXPECT_EQ(Plan(CrowdedHop(30, 2'000, Chain(30))), 1);
    EXPECT_EQ(Cached("urls").size(), 29u);
}

TEST_F(UpdateTest, EveryFolderOnALayersWayKeepsTheDataFoldersRule) {
    mirvfs_setlogdelegate(KeepLogLine);
    Ship(1);
    // Outside, a valid version 3, with an update cut after its commit in its temp folder.
    Update(1, 3);
    fs::copy(persistent, scratch.Path("three"), fs::copy_options::recursive);
    // Stands for a merge that was cut before its layer took its place. If a restart followed a
    // link to it, version 3 would appear.
    fs::copy(persistent + "/res", scratch.Path("three/temp/res.committed"), fs::copy_options::recursive);
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    // Starts again from the shipped version 1, so the layer inside is version 2. Each outcome then
    // has its own number: 1 is shipped, 2 is inside and 3 is outside.
    Update(1, 2);
    fs::copy(persistent, scratch.Path("two"), fs::copy_options::recursive);
    const std::string outside = scratch.Path("outside");
    ForEachFolderStandIn(
        scratch.Path("data"), {"main", "main/base", "main/res", "main/temp"}, outside,
        [&] {
            // A restart may discard the layer or replace the planted folder, so each case gets
            // everything anew.
            fs::remove_all(persistent);
            fs::remove_all(outside);
            fs::copy(scratch.Path("two"), persistent, fs::copy_options::recursive);
            LoggedLines().clear();
        },
        [&](const std::string& folder, FolderStandIn standIn) {
            const std::string name = fs::path(folder).filename();
            const bool out = standIn == FolderStandIn::LinkOutside ||
                             (standIn == FolderStandIn::LinkToParent && folder == "main");
            if (standIn == FolderStandIn::LinkOutside) {
                const std::string three = scratch.Path(folder == "main" ? "three" : "three/" + name);
                fs::remove_all(outside + "/" + name);
                fs::create_directories(outside + "/" + name);
                // Not each of the folders has a counterpart in the copy. Without one, the link
                // leads to an empty folder.
                if (fs::exists(three)) {
                    fs::copy(three, outside + "/" + name, fs::copy_options::recursive);
                }
            }
            const Tree outsideBefore = fs::exists(outside) ? Snapshot(outside) : Tree();
            Restart();
            const std::int64_t version = MountedVersion();
            // Asked first, because `temp` holds nothing that a mount reads: a link there is
            // replaced, whatever it leads to, and costs no layer.
            if (folder == "main/temp") {
                EXPECT_EQ(version, 2) << "the library's own folder is made anew, and the layers stay";
                EXPECT_TRUE(Logged("main/temp\" anew: it is a link"));
            } else if (standIn == FolderStandIn::LinkInside) {
                EXPECT_EQ(version, 2);
            } else if (out) {
                EXPECT_EQ(version, 1) << "the shipped content, never what lies outside";
                EXPECT_TRUE(Logged(Base::Format("the link \"{0}\" leads out of", folder)));
            } else {
                EXPECT_THAT(version, testing::AnyOf(1, 2));
            }
            if (fs::exists(outside)) {
                EXPECT_EQ(Snapshot(outside), outsideBefore);
            }
        });
    mirvfs_setlogdelegate(nullptr);
}

TEST_F(UpdateTest, APatchInACacheThatLeadsOutIsNeverTaken) {
    mirvfs_setlogdelegate(KeepLogLine);
    Ship(1);
    ASSERT_TRUE(Restart());
    // Made before the link is planted, so a valid patch lies behind it and the link is the only
    // reason not to take it.
    const Json offer = CachePatch(1, 2);
    PlantFolder(FolderStandIn::LinkOutside, persistent + "/cache", scratch.Path("outside"));
    ASSERT_EQ(Plan(Hops(2, {offer})), 1);
    EXPECT_THAT(Cached("needDownload"), ElementsAre(true));
    EXPECT_TRUE(Logged("main/cache\" anew: it is a link"));
    EXPECT_FALSE(fs::is_symlink(persistent + "/cache"));
    // Only the link was replaced: the patch that it led to is still there, while the new cache is
    // empty and the merge has nothing to work on.
    EXPECT_TRUE(fs::exists(scratch.Path("outside/cache/1-2.zip")));
    EXPECT_EQ(mirvfs_updatestate_merge(state.Get()), 0);
    EXPECT_EQ(MountedVersion(), 1);
    mirvfs_setlogdelegate(nullptr);
}

TEST_F(UpdateTest, ALayerFileLargerThanItsIndexSaysIsNotRead) {
    mirvfs_setlogdelegate(KeepLogLine);
    Ship(1);
    Update(1, 2);
    {
        const FileSystemHandle overlay(mirvfs_overlayfilesystem_create());
        const FileSystemHandle folder(mirvfs_nativefilesystem_create((persistent + "/res").c_str()));
        const FileSystemHandle layer(mirvfs_basiclayerfilesystem_create(folder.Get()));
        mirvfs_overlayfilesystem_addlayer(overlay.Get(), layer.Get());
        ASSERT_EQ(mirvfs_overlayfilesystem_refreshFileList(overlay.Get()), 1);
        // Grown after the refresh, so the overlay has already accepted the layer and must notice
        // the size when the file is opened. The index says 3, for `two`.
        fs::resize_file(persistent + "/res/a", std::uintmax_t{1} << 30); // Sparse: it takes no room.
        EXPECT_FALSE(Mirvfs::GetFile(overlay.Get(), "a"));
        EXPECT_TRUE(Logged("is damaged: \"a\" holds 1073741824 bytes, more than the 3 of its index"));
    }
    EXPECT_TRUE(Restart());
    EXPECT_EQ(MountedVersion(), 1) << "the next start discards the damaged layer";
    mirvfs_setlogdelegate(nullptr);
}

TEST(DataFolderLayerTest, OnlyAPlainFileInTheFolderIsOpened) {
    const ScratchFolder folder;
    for (const StandIn standIn : kStandIns) {
        SCOPED_TRACE(NameOf(standIn));
        fs::remove_all(folder.Path("res"));
        if (!Plant(standIn, folder.Path("res/dir/a"), folder.Path("outside"), "bytes")) {
            continue;
        }
        const std::shared_ptr<Mirvfs::File> file = Mirvfs::Folder(folder.Path("res")).Open("dir/a");
        // A hard link is a plain file under a further name, with nothing in its path that leads
        // out, so it is opened like any other.
        if (standIn == StandIn::File || standIn == StandIn::HardLinkOutside) {
            ASSERT_TRUE(file);
            EXPECT_EQ(file->ReadAll(), "bytes");
        } else {
            EXPECT_FALSE(file);
        }
    }
    folder.Write("res/kept", "kept");
    // The first path leaves the folder and comes back to a file that exists, yet is refused for
    // its `..`. The second treats a plain file as a folder.
    EXPECT_FALSE(Mirvfs::Folder(folder.Path("res")).Open("../res/kept") ||
                 Mirvfs::Folder(folder.Path("res")).Open("kept/below"));
}

} // namespace
} // namespace Testing
