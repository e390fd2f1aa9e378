/*
 * Exercises file reads, writes, renames and removals against real folders, links, pipes and
 * devices. Most link tests share a fixture that lays a data folder beside an outside one: they
 * plant a link, call the operation with the data folder as root and a relative name, then check
 * both the result and that the outside is unchanged. Later tests cover temporary files, with a
 * writer process killed midway and a lock held by another descriptor, and folders closed by their
 * permissions. Order matters inside a test, since each planted entry must be removed before its
 * name is used again.
 */
#include "base/files.h"

#include "base/errors.h"
#include "base/format.h"
#include "support/scratch_folder.h"
#include "support/stand_ins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Base {
namespace {

namespace fs = std::filesystem;

// Counts direct entries only, without descending. A link counts as one entry, wherever it leads.
std::ptrdiff_t CountEntries(const std::string& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

/// A data folder, a folder beside it that no write may reach, and links from one to the other.
class FilesAndLinks : public testing::Test {
protected:
    // Leaves exactly two entries in the scratch folder, `data` and `outside`, and one empty folder
    // in `data`. Counts of 1 and 2 in the tests rest on this layout.
    FilesAndLinks() {
        fs::create_directories(scratch_.Path("data/inside"));
        scratch_.Write("outside/target", "kept");
    }

    std::string Data() const { return scratch_.Path("data"); }
    std::string Outside() const { return scratch_.Path("outside"); }
    // The target is stored as given, so a relative one resolves from the folder that holds the
    // link, not from the data folder. Creation fails if the name is taken, so tests remove a link
    // before planting it again.
    void Link(const std::string& name, const std::string& target) const {
        fs::create_directories(fs::path(scratch_.Path("data/" + name)).parent_path());
        fs::create_symlink(target, scratch_.Path("data/" + name));
    }
    // Looks at the entry itself, so a link whose target is missing still counts as a link.
    bool IsLink(const std::string& name) const { return fs::is_symlink(scratch_.Path("data/" + name)); }
    /// Whether the folder outside holds only its first file, as it was.
    bool OutsideUntouched() const {
        // The count catches a file that was added, the content one that was overwritten in place.
        return CountEntries(Outside()) == 1 && scratch_.Read("outside/target") == "kept";
    }

    // GoogleTest builds a new fixture for each test, so no test sees the links of another.
    Testing::ScratchFolder scratch_;
};

TEST_F(FilesAndLinks, NoFolderLinkLeadsAWriteOut) {
    // Each pair is the link to plant and a path that passes through it. The third asks for folders
    // that do not exist yet, so creating them must not go through the link either.
    for (const auto& [name, write] : std::vector<std::pair<std::string, std::string>>{
             {"linkdir", "linkdir/x.png"},
             {"inside/deeper/linkdir", "inside/deeper/linkdir/x.png"},
             {"linkdir", "linkdir/new/folder/x.png"},
             {"relative", "relative/x.png"},
             {"dangling", "dangling/x.png"},
             {"up", "up/data/x.png"}}) {
        // `dangling` would let a write create its missing target. `up` leads to the scratch
        // folder, so `up/data/x.png` ends in the data folder again; it is refused all the same,
        // because the way leaves the folder.
        const std::string target = name == "relative"   ? "../outside"
                                   : name == "dangling" ? Outside() + "/missing"
                                   : name == "up"       ? scratch_.Path()
                                                        : Outside();
        Link(name, target);
        EXPECT_THROW(WriteFileAtomically(Data(), write, "png"), IoError) << write;
        EXPECT_THROW(WriteFileAtomically(Data(), write, "png", "x.png.tmp"), IoError) << write;
        EXPECT_THROW(WriteNewFile(Data(), write, "png"), IoError) << write;
        EXPECT_THROW(OpenToAppend(Data(), write), IoError) << write;
        EXPECT_THROW(RemoveFile(Data(), name + "/target"), IoError) << write;
        EXPECT_THROW(RemoveAll(Data(), name + "/target"), IoError) << write;
        EXPECT_THROW(CreateNewFile(Data(), write), IoError) << write;
        EXPECT_THROW(MakeFolder(Data(), write), IoError) << write;
        EXPECT_THROW(CreateFolders(Data(), write), IoError) << write;
        // The source is written anew in each round so that the rename has something to move. With
        // no source `RenameFile` returns false, which would hide whether the destination was
        // refused.
        scratch_.Write("data/inside/moved", "moved");
        EXPECT_THROW(RenameFile(Data(), "inside/moved", write), IoError) << write;
        EXPECT_TRUE(OutsideUntouched()) << write;
        // Removes the link and not its target, which frees the name: `linkdir` is planted twice.
        fs::remove(scratch_.Path("data/" + name));
    }
    // Only `data` and `outside` may be there; a file dropped beside them through `up` would raise
    // the count.
    EXPECT_EQ(CountEntries(scratch_.Path()), 2);
}

TEST_F(FilesAndLinks, ALinkWithinTheDataFolderIsFollowed) {
    Link("near", "inside");
    // `..` resolves from `inside`, so `inside/self` is the data folder and
    // `inside/self/inside/b.png` is `data/inside/b.png`.
    Link("inside/self", "..");
    WriteFileAtomically(Data(), "near/new/a.png", "a");
    WriteFileAtomically(Data(), "inside/self/inside/b.png", "b", "b.tmp");
    WriteNewFile(Data(), "near/c.png", "c");
    CreateFolders(Data(), "near/x/y");
    MakeFolder(Data(), "near/x/y/z");
    scratch_.Write("data/inside/x/y/z/file", "z");
    EXPECT_TRUE(fs::is_directory(scratch_.Path("data/inside/x/y/z")));
    RemoveAll(Data(), "near/x");
    // The second call finds nothing to remove, which is not an error.
    RemoveAll(Data(), "near/x");
    EXPECT_FALSE(scratch_.Exists("data/inside/x"));
    RemoveAll(Data(), "near"); // The link, not what it leads to.
    EXPECT_FALSE(IsLink("near"));
    EXPECT_EQ(scratch_.Read("data/inside/c.png"), "c");
    EXPECT_EQ(scratch_.Read("data/inside/new/a.png"), "a");
    EXPECT_EQ(scratch_.Read("data/inside/b.png"), "b");
    EXPECT_EQ(scratch_.Read("data/inside/c.png"), "c");

    // The data folder itself may be reached through links: the user chose it.
    fs::create_symlink(Data(), scratch_.Path("chosen"));
    WriteFileAtomically(scratch_.Path("chosen"), "inside/d.png", "d");
    EXPECT_EQ(scratch_.Read("data/inside/d.png"), "d");
}

TEST_F(FilesAndLinks, ALinkUnderTheFileNameIsReplacedNotFollowed) {
    // One target exists and one does not: following the first would overwrite a file, following
    // the second would create one.
    for (const std::string& target : {Outside() + "/target", Outside() + "/missing"}) {
        Link("shot.png", target);
        WriteFileAtomically(Data(), "shot.png", "png");
        EXPECT_FALSE(IsLink("shot.png"));
        EXPECT_EQ(scratch_.Read("data/shot.png"), "png");
        fs::remove(scratch_.Path("data/shot.png"));

        Link("shot.png", target);
        // Appending to a link starts a new plain file in its place, so the content afterwards is
        // just these three bytes and not "kept" with them added.
        const Descriptor appended = OpenToAppend(Data(), "shot.png");
        EXPECT_EQ(write(appended.Number(), "png", 3), 3);
        EXPECT_FALSE(IsLink("shot.png"));
        EXPECT_EQ(scratch_.Read("data/shot.png"), "png");
        fs::remove(scratch_.Path("data/shot.png"));

        Link("shot.png", target);
        // The rename moves the link as an entry, without touching its target. The second call
        // returns false because the source is gone by then.
        EXPECT_TRUE(RenameFile(Data(), "shot.png", "inside/moved.png"));
        EXPECT_TRUE(IsLink("inside/moved.png"));
        EXPECT_FALSE(RenameFile(Data(), "shot.png", "inside/moved.png"));
        fs::remove(scratch_.Path("data/inside/moved.png"));

        Link("shot.png", target);
        // A link occupies the name even when its target is missing, so a write that demands a new
        // file fails and leaves the link alone.
        EXPECT_THROW(WriteNewFile(Data(), "shot.png", "png"), IoError);
        EXPECT_TRUE(IsLink("shot.png"));
        EXPECT_TRUE(RemoveFile(Data(), "shot.png"));
        // Passes only if both calls return false: the first for a file just removed, the second
        // for one whose folder does not exist either.
        EXPECT_FALSE(RemoveFile(Data(), "shot.png") || RemoveFile(Data(), "missing/shot.png"));
        EXPECT_TRUE(OutsideUntouched());
    }
}

TEST_F(FilesAndLinks, APlantedTemporaryFileIsNeverOpened) {
    // Links under the names that the next writes would use, and one under the given temporary name.
    for (int counter = 0; counter < 50; ++counter) {
        Link(Format("inside/.{0}-{1}.tmp", getpid(), counter), Outside() + "/target");
    }
    Link("inside/x.png.tmp", Outside() + "/target");
    WriteFileAtomically(Data(), "inside/x.png", "png");
    EXPECT_EQ(scratch_.Read("data/inside/x.png"), "png");
    // The given temporary name belongs to the folder of the target, so `x.png.tmp` here means
    // `inside/x.png.tmp`, where the link waits. The link has to go, and the temporary file that
    // takes its place must be gone after the write too.
    WriteFileAtomically(Data(), "inside/y.png", "png", "x.png.tmp");
    EXPECT_EQ(scratch_.Read("data/inside/y.png"), "png");
    EXPECT_FALSE(IsLink("inside/x.png.tmp"));
    EXPECT_FALSE(scratch_.Exists("data/inside/x.png.tmp"));
    EXPECT_TRUE(OutsideUntouched());
}

TEST_F(FilesAndLinks, ANameThatLeavesTheFolderIsRefused) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the length of `a\0b` at 3. Taken as a C string it would end at the
    // null and become the valid name `a`.
    for (const std::string_view name :
         {"../outside/target"sv, "/etc/passwd"sv, "a/../../x"sv, ""sv, "."sv, "a\0b"sv}) {
        EXPECT_THROW(WriteFileAtomically(Data(), name, "x"), ArgumentError) << name;
        EXPECT_THROW(WriteNewFile(Data(), name, "x"), ArgumentError) << name;
    }
    EXPECT_THROW(WriteFileAtomically(Data(), "x", "x", "../y.tmp"), ArgumentError);
    // A temporary name has to be a bare file name; a separator is refused even when the path stays
    // inside the data folder.
    EXPECT_THROW(WriteFileAtomically(Data(), "x", "x", "inside/y.tmp"), ArgumentError);
    EXPECT_TRUE(OutsideUntouched());
    // `inside` is still the only entry, so a refused name leaves neither a file nor a temporary
    // behind.
    EXPECT_EQ(CountEntries(Data()), 1);
}

TEST_F(FilesAndLinks, AReadOfFilesThatLeaveTheDeviceFollowsNoLinkOut) {
    Link("linkdir", Outside());
    Link("relative", "../outside");
    Link("up", scratch_.Path());
    Link("secret", Outside() + "/target");
    Link("near", "inside");
    // This target lies in the link's own folder, so whatever refuses it is not the rule about
    // leading outside.
    Link("inside/named", "kept");
    scratch_.Write("data/inside/kept", "here");
    // The first four lead out of the data folder. The last two stay inside and are refused because
    // the file name itself is a link; `near` as a folder link is followed, as the read of
    // `near/kept` below shows.
    for (const std::string name :
         {"linkdir/target", "relative/target", "up/outside/target", "secret", "near/named", "inside/named"}) {
        EXPECT_THROW(ReadFileIfPresent(Data(), name), IoError) << name;
        EXPECT_THROW(OpenToRead(Data(), name), IoError) << name;
    }
    EXPECT_EQ(ReadFileIfPresent(Data(), "near/kept"), "here");
    Link("absolute", Data() + "/inside");
    EXPECT_EQ(ReadFileIfPresent(Data(), "absolute/kept"), "here") << "a link may name the data folder";
    // A missing file and a missing folder on the way both give an empty result, while a refused
    // link raises.
    EXPECT_EQ(ReadFileIfPresent(Data(), "inside/missing"), std::nullopt);
    EXPECT_EQ(ReadFileIfPresent(Data(), "missing/kept"), std::nullopt);
    EXPECT_THROW(ReadFileIfPresent(Data(), "../outside/target"), ArgumentError);
    EXPECT_TRUE(OutsideUntouched());
}

/// What `OpenToRead` and `OpenToAppend` find in a file's place, and what the rules make of it.
struct StandInCase {
    Testing::StandIn standIn;
    bool read;     ///< Else refused.
    bool sent;     ///< Read for bytes that leave the device.
    bool appended; ///< Else appending raises.
};

TEST_F(FilesAndLinks, WhatStandsInAFilesPlaceIsReadOnlyWhenAPlainFile) {
    using enum Testing::StandIn;
    // The hard link is the row where plain and sent reads differ: it is an ordinary file, so
    // `read` holds, but it has a second name outside, so `singleLink` refuses it. Only a folder
    // stops appending, as the other kinds can be replaced by a new file.
    for (const auto& [standIn, read, sent, appended] :
         std::vector<StandInCase>{{File, true, true, true},
                                  {LinkInside, false, false, true},
                                  {LinkOutside, false, false, true},
                                  {LinkToDevice, false, false, true},
                                  {NamedPipe, false, false, true},
                                  {Device, false, false, true},
                                  {Folder, false, false, false},
                                  {HardLinkOutside, true, false, true},
                                  {DanglingLink, false, false, true}}) {
        const std::string name = "inside/log.txt";
        SCOPED_TRACE(Testing::NameOf(standIn));
        // A kind that `Plant` reports as not planted is skipped, as there would be nothing to
        // check.
        if (!Testing::Plant(standIn, scratch_.Path("data/" + name), Outside(), "bytes")) {
            continue;
        }
        if (read) {
            EXPECT_EQ(ReadFileIfPresent(Data(), name), "bytes");
            EXPECT_TRUE(OpenToRead(Data(), name));
        } else {
            EXPECT_THROW(ReadFileIfPresent(Data(), name), IoError);
            EXPECT_THROW(OpenToRead(Data(), name), IoError);
            // The same refusal comes back as an empty result when the caller asks for refused
            // files to count as absent.
            EXPECT_EQ(ReadFileIfPresent(Data(), name, {.refusedAsAbsent = true}), std::nullopt);
        }
        if (sent) {
            EXPECT_EQ(ReadFileIfPresent(Data(), name, {.singleLink = true}), "bytes");
        } else {
            EXPECT_THROW(ReadFileIfPresent(Data(), name, {.singleLink = true}), IoError);
        }
        if (appended) {
            const Descriptor file = OpenToAppend(Data(), name);
            ASSERT_EQ(write(file.Number(), "+", 1), 1);
            // Only a plain file keeps its old bytes, giving "bytes+". Anything else is replaced by
            // a fresh file that holds just "+", so nothing is appended to the file that a link
            // shares or leads to.
            EXPECT_EQ(scratch_.Read("data/" + name), standIn == File ? "bytes+" : "+");
        } else {
            EXPECT_THROW(OpenToAppend(Data(), name), IoError);
        }
        EXPECT_EQ(scratch_.Read("outside/target"), "kept");
        if (standIn == LinkOutside || standIn == HardLinkOutside) {
            EXPECT_EQ(scratch_.Read("outside/log.txt"), "bytes");
        }
        // Clears the whole folder so that the next kind is planted on an empty place.
        fs::remove_all(scratch_.Path("data/inside"));
    }
}

TEST_F(FilesAndLinks, AnOwnFolderIsMadeAnewUnlessItIsAPlainFolder) {
    std::vector<std::string> replaced;
    const auto makeOwn = [&] {
        // The list is shared by all runs below, so it must hold only the reports of the latest
        // one.
        replaced.clear();
        // The parent is listed before its subfolder, so that `sub` is made in the folder that has
        // already been put right.
        MakeOwnFolders(Data(), std::array<std::string, 2>{"inside/own", "inside/own/sub"},
                       [&](const std::string& name, const std::string& what) {
                           replaced.push_back(Format("{0}: {1}", name, what));
                       });
        // `symlink_status` does not follow links, so a link to a folder fails here where
        // `is_directory` would accept it.
        EXPECT_EQ(fs::symlink_status(scratch_.Path("data/inside/own")).type(), fs::file_type::directory);
        EXPECT_EQ(fs::symlink_status(scratch_.Path("data/inside/own/sub")).type(), fs::file_type::directory);
        EXPECT_EQ(scratch_.Read("outside/target"), "kept");
    };
    Testing::ForEachStandIn(
        scratch_.Path("data/inside/own"), Outside(), "bytes", [&](Testing::StandIn standIn) {
            makeOwn();
            // A real folder is kept with its content, here `inner`, and nothing is reported.
            if (standIn == Testing::StandIn::Folder) {
                EXPECT_THAT(replaced, testing::IsEmpty());
                EXPECT_TRUE(fs::is_directory(scratch_.Path("data/inside/own/inner")));
            } else {
                // Exactly one report: `own` was replaced, while `sub` was merely missing, and
                // making a missing folder is not reported.
                EXPECT_THAT(replaced, testing::ElementsAre(testing::StartsWith("inside/own: it is a")));
            }
            if (standIn == Testing::StandIn::LinkOutside || standIn == Testing::StandIn::HardLinkOutside) {
                EXPECT_EQ(scratch_.Read("outside/own"), "bytes");
            }
        });
    for (const Testing::FolderStandIn standIn : Testing::kFolderStandIns) {
        SCOPED_TRACE(Testing::NameOf(standIn));
        fs::remove_all(scratch_.Path("data/inside/own"));
        // `sub/file` exists before the link is planted, so `sub` can be reached through a link
        // that leads to the old content. An empty `sub` afterwards proves that it was made anew
        // and not found through the link.
        scratch_.Write("data/inside/own/sub/file", "bytes");
        Testing::PlantFolder(standIn, scratch_.Path("data/inside/own"), Outside());
        makeOwn();
        EXPECT_THAT(replaced, testing::ElementsAre("inside/own: it is a link"));
        EXPECT_EQ(CountEntries(scratch_.Path("data/inside/own/sub")), 0);
    }
    EXPECT_EQ(scratch_.Read("outside/own/sub/file"), "bytes") << "what the link outside led to is kept";
    fs::remove_all(scratch_.Path("data/inside/own"));
    // A link to itself never resolves to anything, yet it must be recognised as a link and
    // replaced like the others.
    Link("inside/own", "own");
    makeOwn();
    EXPECT_THAT(replaced, testing::ElementsAre("inside/own: it is a link"));

    // Above an own folder, the data folder's rule holds: nothing is made outside.
    fs::remove_all(scratch_.Path("data/inside"));
    fs::create_directories(scratch_.Path("elsewhere"));
    Link("inside", scratch_.Path("elsewhere"));
    EXPECT_THROW(MakeOwnFolders(Data(), std::array<std::string, 1>{"inside/own"}, {}), IoError);
    EXPECT_EQ(CountEntries(scratch_.Path("elsewhere")), 0);
}

TEST_F(FilesAndLinks, AReadStopsAtItsLimit) {
    // The limit is inclusive: 33 bytes are refused at 32 and read at 33. A file over the limit is
    // refused whole, not cut short.
    scratch_.Write("data/id", std::string(33, 'a'));
    EXPECT_THROW(ReadFileIfPresent(Data(), "id", {.limit = 32}), IoError);
    EXPECT_EQ(ReadFileIfPresent(Data(), "id", {.refusedAsAbsent = true, .limit = 32}), std::nullopt);
    EXPECT_EQ(ReadFileIfPresent(Data(), "id", {.limit = 33}), std::string(33, 'a'));
}

TEST_F(FilesAndLinks, AReadByPathNeverWaitsNorReadsWithoutEnd) {
    // Opening a pipe for reading normally waits for a writer, and none ever comes here;
    // `/dev/zero` never reaches an end. A read that did not check the kind of file would hang the
    // test instead of failing it.
    ASSERT_EQ(mkfifo(scratch_.Path("data/pipe").c_str(), 0666), 0);
    Link("zero", "/dev/zero");
    EXPECT_THROW(ReadFileIfPresent(scratch_.Path("data/pipe")), IoError);
    EXPECT_THROW(ReadFile(scratch_.Path("data/zero")), IoError);
    EXPECT_THROW(ReadStoredFile(scratch_.Path("data/pipe")), IoError);
    Link("near", "inside/kept");
    scratch_.Write("data/inside/kept", "kept");
    EXPECT_EQ(ReadFile(scratch_.Path("data/near")), "kept") << "a path that the caller chose may be a link";
}

TEST_F(FilesAndLinks, EveryFolderOnAReadsWayKeepsTheRule) {
    const std::string name = "gamedata/main/res/audios/a.acb";
    const std::string path = scratch_.Path("data/" + name);
    // The first callback rebuilds the tree, the second checks one folder on the way to the file
    // with one kind of link in its place.
    Testing::ForEachFolderStandIn(
        Data(), Testing::FoldersOnTheWay(name), Outside(),
        [&] {
            // `remove_all` deletes a link without entering it, so a link left by the previous case
            // goes away and its target stays.
            fs::remove_all(scratch_.Path("data/gamedata"));
            scratch_.Write("data/" + name, "bytes");
        },
        [&](const std::string& folder, Testing::FolderStandIn standIn) {
            using enum Testing::FolderStandIn;
            const std::string folderPath = scratch_.Path("data/" + folder);
            if (standIn == LinkInside) {
                EXPECT_EQ(ReadFileIfPresent(Data(), name), "bytes");
                EXPECT_EQ(ReadFileBelow(Data(), path), "bytes");
                EXPECT_TRUE(OpenToReadBelow(Data(), path));
                EXPECT_TRUE(OpenFolder(Data(), folder));
            } else if (standIn == LinkToParent && folder.find('/') != std::string::npos) {
                // The way leads to the folder above its own, which holds no such file: still inside.
                EXPECT_EQ(ReadFileIfPresent(Data(), name), std::nullopt);
                EXPECT_EQ(ReadFileBelow(Data(), path), std::nullopt);
                EXPECT_TRUE(OpenFolder(Data(), folder));
            } else {
                // The message has to name the folder that is the link, which tells this refusal
                // from any other `IoError`.
                const std::string message = Format("the link \"{0}\" leads out of", folder);
                // `refusedAsAbsent` does not soften this case: a folder link that leads out raises
                // even when a refused file would count as absent.
                for (const auto& read : std::vector<std::function<void()>>{
                         [&] { ReadFileIfPresent(Data(), name, {.refusedAsAbsent = true}); },
                         [&] { ReadFileBelow(Data(), path, {.refusedAsAbsent = true}); },
                         [&] { OpenToReadBelow(Data(), path, {.refusedAsAbsent = true}); },
                         [&] { OpenToRead(Data(), name); }, [&] { OpenFolder(Data(), folder); }}) {
                    try {
                        read();
                        ADD_FAILURE() << "read through the link";
                    } catch (const IoError& error) {
                        EXPECT_THAT(error.Message(), testing::HasSubstr(message));
                    }
                }
                // Refusing leaves the link as it was; a read repairs nothing.
                EXPECT_TRUE(fs::is_symlink(folderPath));
                if (standIn == LinkOutside) {
                    // A path that does not lie below the root is the caller's to choose.
                    EXPECT_EQ(ReadFileBelow(scratch_.Path("elsewhere"), path), "bytes");
                }
            }
        });
}

TEST_F(FilesAndLinks, AReadOfAGivenPathKeepsItsLimit) {
    scratch_.Write("data/gamedata/big", std::string(33, 'a'));
    // The file lies below the first root but not below the second. The limit must hold either way,
    // including where the root's link rule does not apply.
    for (const std::string& root : {Data(), scratch_.Path("elsewhere")}) {
        SCOPED_TRACE(root);
        const std::string path = scratch_.Path("data/gamedata/big");
        EXPECT_THROW(ReadFileBelow(root, path, {.limit = 32}), IoError);
        EXPECT_EQ(ReadFileBelow(root, path, {.refusedAsAbsent = true, .limit = 32}), std::nullopt);
        EXPECT_EQ(ReadFileBelow(root, path, {.limit = 33}), std::string(33, 'a'));
        EXPECT_EQ(ReadFileBelow(root, scratch_.Path("data/gamedata/absent")), std::nullopt);
    }
    // A plain file in the folder's place gives the same empty result as a folder that is missing.
    EXPECT_EQ(OpenFolder(Data(), "gamedata/big"), std::nullopt);
    EXPECT_EQ(OpenFolder(Data(), "absent/below"), std::nullopt);
}

/// The names of what a folder holds.
std::set<std::string> Names(const std::string& folder) {
    // Directory order is unspecified; a set makes the comparison with the expected names
    // independent of it.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST(Temporaries, ACutWriteLeavesNothingOnceTheNextWriteHasRun) {
    const Testing::ScratchFolder folder;
    // 20 MiB keeps each write busy long enough for the parent to see its temporary file and kill
    // the writer midway.
    const std::string bytes(20 << 20, 's');
    for (int kill = 0; kill < 5; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot return into the test runner; only the
            // kill ends it.
            for (;;) {
                WriteFileAtomically(folder.Path(), "stored_settings.txt", bytes);
            }
        }
        const auto hasTemporary = [&] {
            const std::set<std::string> names = Names(folder.Path());
            return std::ranges::any_of(names, [](const std::string& name) { return IsTemporaryName(name); });
        };
        // Waits for a temporary name to show up, so that the kill falls close to a running write.
        while (!hasTemporary()) {
            std::this_thread::yield();
        }
        ::kill(writer, SIGKILL);
        // Reaps the child, so that it is gone, with its descriptors and locks, before the next
        // round or the final write starts.
        waitpid(writer, nullptr, 0);
    }
    // One small write must clear whatever the killed writers left, without a separate call to
    // clean up.
    WriteFileAtomically(folder.Path(), "stored_settings.txt", "whole");
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"stored_settings.txt"});
    EXPECT_EQ(folder.Read("stored_settings.txt"), "whole");
}

TEST(Temporaries, OnlyThoseThatNoWriterHoldsAreRemoved) {
    const Testing::ScratchFolder folder;
    // One whose writer runs in another client, one that a dead writer left, and one of an earlier version.
    const std::string held = folder.Write("gamedata/.0123456789abcdef.tmp", "held");
    folder.Write("gamedata/.fedcba9876543210.tmp", "left");
    folder.Write("gamedata/.4242-7.tmp", "left");
    // A link under a temporary name is removed as an entry; `outside` must keep its content.
    fs::create_symlink(folder.Write("outside", "kept"), folder.Path("gamedata/.1111111111111111.tmp"));
    // Names that only look alike, and a file that another writer keeps under its own temporary name.
    for (const std::string_view name :
         {".tmp", ".0123.tmp", "x.0123456789abcdef.tmp", ".-1.tmp", "a.png.tmp"}) {
        folder.Write("gamedata/" + std::string(name), "mine");
    }
    // An flock belongs to the open file, not to the process, so a second open of the same file
    // conflicts even in this process. That lets the test play another writer; the descriptor must
    // live until the last check for the lock to hold.
    const Descriptor writer(open(held.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(writer.Number(), LOCK_EX), 0);

    RemoveLeftTemporaries(folder.Path(), "gamedata");
    // The locked file and the names that only look alike stay. The unlocked ones go, in both
    // temporary name forms, and so does the link.
    EXPECT_EQ(Names(folder.Path("gamedata")),
              (std::set<std::string>{".0123456789abcdef.tmp", ".tmp", ".0123.tmp", "x.0123456789abcdef.tmp",
                                     ".-1.tmp", "a.png.tmp"}));
    EXPECT_EQ(folder.Read("outside"), "kept");
    // The predicate extends the removal to names that are not recognised by themselves, such as
    // `a.png.tmp`.
    RemoveLeftTemporaries(folder.Path(), "gamedata",
                          [](std::string_view name) { return name.ends_with(".png.tmp"); });
    EXPECT_FALSE(folder.Exists("gamedata/a.png.tmp"));
    EXPECT_THROW(WriteFileAtomically(folder.Path(), "gamedata/a.png", "png", ".0123456789abcdef.tmp"),
                 IoError)
        << "another writer's temporary file";
    // A lasting file may not take a temporary name, because the next removal of leftovers would
    // delete it.
    EXPECT_THROW(WriteFileAtomically(folder.Path(), "gamedata/.0123456789abcdef.tmp", "x"), ArgumentError);
    EXPECT_THROW(WriteNewFile(folder.Path(), ".4242-7.tmp", "x"), ArgumentError);
    // A folder that does not exist has no leftovers, so this must not raise.
    RemoveLeftTemporaries(folder.Path(), "missing");
}

/// While it lives, the calling thread is kept out of folders by their permissions, as a user who is not root
/// is: root gives up, for this thread only, its right to pass over them.
class PermissionsHold {
public:
    PermissionsHold() {
        // For a user other than root nothing is changed, since permissions already bind that user.
        // The raw system call acts on the calling thread alone.
        if (geteuid() == 0 && syscall(SYS_capget, &header_, kept_) == 0) {
            __user_cap_data_struct dropped[2] = {kept_[0], kept_[1]};
            // Both capabilities lie in the first 32 bits, hence element 0. Only the effective set
            // is cleared; the permitted set still has them, which is what allows the destructor to
            // raise them again.
            dropped[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
            restore_ = syscall(SYS_capset, &header_, dropped) == 0;
        }
    }
    ~PermissionsHold() {
        // Restores only if the drop succeeded; otherwise `kept_` may be unfilled and must not be
        // applied.
        if (restore_) {
            syscall(SYS_capset, &header_, kept_);
        }
    }
    // The destructor of a copy would give the rights back while the first object is still meant to
    // hold them off.
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    // Version 3 of the interface splits each 64-bit set over two structures, so the kernel fills
    // two elements.
    __user_cap_data_struct kept_[2]{};
    bool restore_ = false;
};

TEST(Temporaries, AFolderThatCannotBeListedIsWrittenToAsBefore) {
    const Testing::ScratchFolder folder;
    folder.Write("gamedata/.fedcba9876543210.tmp", "left");
    // Write and execute without read: files can be created and opened by name, but the folder
    // cannot be listed, so leftovers cannot be found.
    fs::permissions(folder.Path("gamedata"), fs::perms::owner_write | fs::perms::owner_exec);
    {
        const PermissionsHold hold;
        DIR* listing = opendir(folder.Path("gamedata").c_str());
        // Checks the premise first. If the folder could be listed, the calls below would pass
        // without showing anything.
        ASSERT_EQ(listing, nullptr) << "the folder's permissions must hold for this thread";
        EXPECT_NO_THROW(RemoveLeftTemporaries(folder.Path(), "gamedata"));
        EXPECT_NO_THROW(WriteFileAtomically(folder.Path(), "gamedata/applog_history.gz", "gz"));
        EXPECT_NO_THROW(OpenToAppend(folder.Path(), "gamedata/applog.txt"));
    }
    fs::permissions(folder.Path("gamedata"), fs::perms::owner_all);
    EXPECT_EQ(folder.Read("gamedata/applog_history.gz"), "gz");
}

TEST(Files, AFolderThatCannotBeUsedIsNamedWithTheCause) {
    const Testing::ScratchFolder folder;
    fs::create_directories(folder.Path("gamedata/main/temp"));
    for (const std::string unusable : {"gamedata/main/temp", "gamedata/main"}) {
        SCOPED_TRACE(unusable);
        // With no permission at all the folder can be neither entered nor written. Its parent
        // stays open, so the error must name this folder and not one above it.
        fs::permissions(folder.Path(unusable), fs::perms::none);
        {
            const PermissionsHold hold;
            try {
                CheckFolderUsable(folder.Path(), unusable);
                ADD_FAILURE() << "the folder's permissions must hold for this thread";
            } catch (const IoError& error) {
                EXPECT_EQ(error.Message(),
                          Format("Cannot use \"{0}\": Permission denied", folder.Path(unusable)));
            }
            // The parent of an unusable folder is itself usable, and a missing folder is no error.
            EXPECT_NO_THROW(CheckFolderUsable(folder.Path(), "gamedata"));
            EXPECT_NO_THROW(CheckFolderUsable(folder.Path(), "missing"));
        }
        fs::permissions(folder.Path(unusable), fs::perms::owner_all);
    }
}

TEST(Temporaries, ANewFileAppearsWholeOrNotAtAll) {
    const Testing::ScratchFolder folder;
    WriteNewFile(folder.Path(), "shot.png", "png");
    // A taken name raises and keeps the first content. The single name left shows that the failed
    // write removed its temporary file.
    EXPECT_THROW(WriteNewFile(folder.Path(), "shot.png", "other"), IoError);
    EXPECT_EQ(folder.Read("shot.png"), "png");
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"shot.png"});
}

TEST(Files, ReplacesAFileWholeAndLeavesNothingElse) {
    const Testing::ScratchFolder folder;
    const std::string path = folder.Path("new/folder/file");
    // Each content is shorter than the one before (100,000, 7 and 0 bytes), so any remainder of
    // the old file would show. The null bytes and `\r\n` must come back unchanged.
    for (const std::string& bytes : {std::string(100'000, '\0'), std::string("short\r\n"), std::string()}) {
        WriteFileAtomically(path, bytes);
        EXPECT_EQ(ReadFile(path), bytes);
    }
    EXPECT_EQ(CountEntries(folder.Path("new/folder")), 1);
}

TEST(Files, TellsAbsenceFromFailure) {
    const Testing::ScratchFolder folder;
    EXPECT_EQ(ReadFileIfPresent(folder.Path("missing")), std::nullopt);
    EXPECT_THROW(ReadFile(folder.Path("missing")), IoError);
    // A folder is present but unreadable as a file, so it raises and does not count as absent.
    EXPECT_THROW(ReadFileIfPresent(folder.Path()), IoError);
    // The file before the null exists. A path cut off at that null would open it and succeed, so
    // the whole path must be refused.
    EXPECT_THROW(ReadFile(folder.Write("file", "x") + '\0' + ".png"), IoError);
}

TEST(Files, FailedWriteRaisesAndCleansUp) {
    const Testing::ScratchFolder folder;
    folder.Write("taken/file", "kept");
    EXPECT_THROW(WriteFileAtomically(folder.Path("taken"), "x"), IoError);
    // A plain file stands where a parent folder is needed, so creating the folders fails.
    EXPECT_THROW(WriteFileAtomically(folder.Path("taken/file/below"), "x"), IoError);
    EXPECT_EQ(folder.Read("taken/file"), "kept");
    // A temporary file for the target `taken` would lie beside it, so a count of 1 shows that none
    // was left.
    EXPECT_EQ(CountEntries(folder.Path()), 1);
}

} // namespace
} // namespace Base
