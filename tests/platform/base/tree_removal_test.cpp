/*
 * Checks RemoveTree and RemoveContents against real folders, links, immutable files and mounts in
 * a scratch folder. The tests fill data/trash, hand the removal a descriptor of a parent folder
 * with a name below it, and then compare the disk with what was reported. Remove passes a callback
 * that files each reported path with its cause in left_, while some tests call RemoveTree directly
 * to go without a callback or to use one of their own. The tests that need an immutable file or a
 * mount skip themselves where the user or the file system refuses it.
 */
#include "base/tree_removal.h"

#include "base/async/cancellation.h"
#include "base/errors.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

namespace Base {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class TreeRemoval : public testing::Test {
protected:
    // scratch_ is declared further down but is already built here, since members are initialised
    // before the constructor's body runs. Remove opens data/trash, so the folder has to exist
    // before any test starts.
    TreeRemoval() { fs::create_directories(scratch_.Path("data/trash")); }

    Descriptor OpenData() const {
        return Descriptor(open(scratch_.Path("data").c_str(), O_PATH | O_DIRECTORY));
    }

    /// Removes "trash/NAME", and gathers what is left.
    bool Remove(const std::string& name, const std::stop_token& stop = {}) {
        // An O_PATH descriptor only marks a place for calls relative to it and cannot be listed
        // itself, so the removal has to open what it reads below it.
        const Descriptor trash(open(scratch_.Path("data/trash").c_str(), O_PATH | O_DIRECTORY));
        // The name is looked up below the descriptor; the third argument is how the entry is
        // called in reports, which is why left_ has keys such as "trash/entry/a/stuck" and no
        // absolute paths.
        return RemoveTree(trash, name, "trash/" + name, stop,
                          [this](const std::string& path, const std::string& cause) { left_[path] = cause; });
    }

    /// A chain of folders `depth` deep below "trash/NAME", made relative to each other, with a file at the
    /// bottom.
    void MakeDeep(const std::string& name, int depth) const {
        fs::create_directory(scratch_.Path("data/trash/" + name));
        Descriptor folder(open(scratch_.Path("data/trash/" + name).c_str(), O_RDONLY | O_DIRECTORY));
        for (int level = 0; level < depth; ++level) {
            // An ASSERT returns from this helper only, so after a failure here the calling test
            // still runs on, with a shorter chain.
            ASSERT_EQ(mkdirat(folder.Number(), "d", 0777), 0);
            // openat runs before the assignment, so it still starts from the parent's descriptor.
            // Going one name at a time keeps the full path out of the system calls.
            folder = Descriptor(openat(folder.Number(), "d", O_RDONLY | O_DIRECTORY));
            ASSERT_TRUE(folder);
        }
        const Descriptor file(openat(folder.Number(), "bottom", O_WRONLY | O_CREAT, 0666));
        ASSERT_TRUE(file);
    }

    Testing::ScratchFolder scratch_;
    std::map<std::string, std::string> left_;
};

// Its paths are far longer than the system takes, and it is far deeper than the descriptors kept open.
TEST_F(TreeRemoval, ATreeOfAnyDepthGoesWhateverLengthItsPathsHave) {
    // 3,000 levels of "/d" make 6,000 characters, beyond the 4,096 of PATH_MAX, so no single call
    // could name the bottom file.
    MakeDeep("deep", 3'000);
    scratch_.Write("data/trash/after", "later entry");
    EXPECT_TRUE(Remove("deep"));
    // This entry is a plain file: the same call has to take it as well as a folder.
    EXPECT_TRUE(Remove("after"));
    EXPECT_TRUE(fs::is_empty(scratch_.Path("data/trash")));
    EXPECT_THAT(left_, testing::IsEmpty());
}

TEST_F(TreeRemoval, ALinkIsRemovedItselfAndWhatItLeadsToStays) {
    scratch_.Write("data/res/a", "installed");
    scratch_.Write("data/trash/entry/a", "old");
    // A relative link is resolved from the folder that holds it: two steps up from
    // data/trash/entry is data, so this one leads to data/res.
    fs::create_symlink("../../res", scratch_.Path("data/trash/entry/link"));
    fs::create_symlink(scratch_.Path("data/res/a"), scratch_.Path("data/trash/entry/file-link"));
    fs::create_symlink("nowhere", scratch_.Path("data/trash/entry/dangling"));
    EXPECT_TRUE(Remove("entry"));
    EXPECT_EQ(scratch_.Read("data/res/a"), "installed");
    // symlink_status does not follow links, so even a dangling link left under this name would
    // count as existing and fail the test.
    EXPECT_FALSE(fs::exists(fs::symlink_status(scratch_.Path("data/trash/entry"))));
}

// The entry's folders are swapped for links to the installed files while the removal walks them: whatever
// moment the swap hits, what the links lead to stays.
TEST_F(TreeRemoval, AFolderSwappedForALinkWhileItIsRemovedRemovesNothingItLeadsTo) {
    constexpr int kFiles = 200;
    for (int file = 0; file < kFiles; ++file) {
        scratch_.Write("data/res/" + std::to_string(file), "installed");
    }
    for (int round = 0; round < 20; ++round) {
        for (int file = 0; file < kFiles; ++file) {
            scratch_.Write("data/trash/entry/sub/" + std::to_string(file), "old");
        }
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            const std::string sub = scratch_.Path("data/trash/entry/sub");
            // The folder is parked beside the entry, not in it: a rename needs the same file
            // system, and inside the entry the removal could meet it under its second name.
            const std::string aside = scratch_.Path("data/trash/aside");
            while (!done) {
                // Once the removal has taken "sub" the rename fails and the loop only spins until
                // it is told to end.
                if (rename(sub.c_str(), aside.c_str()) == 0) {
                    symlink(scratch_.Path("data/res").c_str(), sub.c_str());
                    std::this_thread::yield();
                    unlink(sub.c_str());
                    rename(aside.c_str(), sub.c_str());
                }
            }
        });
        // The result is not checked, since it depends on the moment of the swap. Only the
        // installed files have to be the same in each round.
        Remove("entry");
        // The flag must be set before the join, or the thread would never leave its loop.
        done = true;
        swapper.join();
        left_.clear();
        // This must follow the join, as the swapper may still put back the folder or a link until
        // then. remove_all deletes links without following them, so this clean-up cannot itself
        // empty data/res and spoil the count below.
        fs::remove_all(scratch_.Path("data/trash"));
        fs::create_directory(scratch_.Path("data/trash"));
        ASSERT_EQ(std::distance(fs::directory_iterator(scratch_.Path("data/res")), {}), kFiles);
    }
}

TEST_F(TreeRemoval, WhatCannotBeRemovedIsLeftAndToldOnceAndTheRestGoes) {
    scratch_.Write("data/trash/entry/a/stuck", "immutable");
    for (const char* name : {"data/trash/entry/a/b", "data/trash/entry/c", "data/trash/entry/z/y"}) {
        scratch_.Write(name, "old");
    }
    const std::string stuck = scratch_.Path("data/trash/entry/a/stuck");
    // The descriptor is opened before the flag is set and stays open, so the same one can later
    // take the flag away again.
    const Descriptor file(open(stuck.c_str(), O_RDONLY));
    int flags = FS_IMMUTABLE_FL;
    if (ioctl(file.Number(), FS_IOC_SETFLAGS, &flags) != 0) {
        GTEST_SKIP() << "This file system, or this user, cannot make a file immutable.";
    }
    EXPECT_FALSE(Remove("entry"));
    // An immutable file withstands deletion even by root, so the flag has to go again before
    // anything can clear the scratch folder.
    flags = 0;
    ioctl(file.Number(), FS_IOC_SETFLAGS, &flags);
    // Only the file itself is told. The folders "entry" and "entry/a" stay too, because they are
    // not empty, but they get no report of their own.
    EXPECT_THAT(left_, ElementsAre(Pair("trash/entry/a/stuck", "Operation not permitted")));
    std::vector<std::string> rest;
    for (const auto& entry : fs::recursive_directory_iterator(scratch_.Path("data/trash"))) {
        rest.push_back(fs::relative(entry.path(), scratch_.Path("data")));
    }
    // A directory iterator gives its entries in no set order, so they are sorted before the
    // comparison.
    std::ranges::sort(rest);
    EXPECT_THAT(rest, ElementsAre("trash/entry", "trash/entry/a", "trash/entry/a/stuck"));

    // Nobody told: the first left entry raises, after the rest has gone.
    scratch_.Write("data/trash/again/file", "old");
    // The name may have several parts: here the descriptor is that of data, and "trash/again" is
    // found below it.
    EXPECT_TRUE(RemoveTree(OpenData(), "trash/again", "trash/again"));
    // An assignment yields the variable itself in C++, so the address taken is that of flags with
    // its new value.
    ASSERT_EQ(ioctl(file.Number(), FS_IOC_SETFLAGS, &(flags = FS_IMMUTABLE_FL)), 0);
    EXPECT_THROW(RemoveTree(OpenData(), "trash", "trash"), IoError);
    ioctl(file.Number(), FS_IOC_SETFLAGS, &(flags = 0));
    EXPECT_TRUE(fs::exists(stuck));
}

TEST_F(TreeRemoval, AStopBeforeAnyEntryLeavesTheRest) {
    for (int file = 0; file < 10; ++file) {
        scratch_.Write("data/trash/entry/" + std::to_string(file), "old");
    }
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before the call, so nothing may go: all ten files are counted
    // afterwards. The second Remove has the default token, which can never ask for a stop, and
    // takes them.
    EXPECT_THROW(Remove("entry", stop.get_token()), OperationCancelled);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.Path("data/trash/entry")), {}), 10);
    EXPECT_TRUE(Remove("entry"));
}

// The entry at the bottom of a chain deeper than the readings kept open is left, and the stop comes as it is
// told: the climb back up through the whole chain is still to come, and ends there too.
TEST_F(TreeRemoval, AStopOnTheWayBackUpEndsTheRemovalThere) {
    // At 100 levels the path to the bottom grows by only 200 characters, so the file can still be
    // opened by its path, unlike the one in the chain of 3,000.
    constexpr int kDepth = 100;
    MakeDeep("deep", kDepth);
    std::string bottom = "data/trash/deep";
    for (int level = 0; level < kDepth; ++level) {
        bottom += "/d";
    }
    const Descriptor file(open(scratch_.Path(bottom + "/bottom").c_str(), O_RDONLY));
    int flags = FS_IMMUTABLE_FL;
    if (ioctl(file.Number(), FS_IOC_SETFLAGS, &flags) != 0) {
        GTEST_SKIP() << "This file system, or this user, cannot make a file immutable.";
    }
    std::stop_source stop;
    const Descriptor trash(open(scratch_.Path("data/trash").c_str(), O_PATH | O_DIRECTORY));
    // The callback requests the stop when the immutable file is reported. By then the way down is
    // over, so the exception can only come from the steps that follow the report.
    EXPECT_THROW(RemoveTree(trash, "deep", "trash/deep", stop.get_token(),
                            [&stop](const std::string&, const std::string&) { stop.request_stop(); }),
                 OperationCancelled);
    ioctl(file.Number(), FS_IOC_SETFLAGS, &(flags = 0));
    EXPECT_TRUE(Remove("deep")) << "the next removal takes the rest";
}

TEST_F(TreeRemoval, AFolderEmptiedKeepsItsPlace) {
    scratch_.Write("data/trash/one/a", "old");
    scratch_.Write("data/trash/two", "old");
    // Here the folder itself is listed, so it is opened for reading and not with O_PATH.
    const Descriptor trash(open(scratch_.Path("data/trash").c_str(), O_RDONLY | O_DIRECTORY));
    EXPECT_TRUE(RemoveContents(trash, "trash"));
    EXPECT_TRUE(fs::is_directory(scratch_.Path("data/trash")));
    EXPECT_TRUE(fs::is_empty(scratch_.Path("data/trash")));
}

// A folder from elsewhere, bind-mounted into the trash or into one of its entries, keeps all it holds, and
// the mount is told. In a mount namespace of the child's own, which the test's end takes away.
TEST_F(TreeRemoval, AMountMetInsideIsLeftWithAllItHolds) {
    scratch_.Write("outside/kept", "outside");
    scratch_.Write("data/trash/entry/inner/mount/placeholder", "old");
    scratch_.Write("data/trash/entry/other", "old");
    fs::create_directories(scratch_.Path("data/trash/mounted"));
    // The child gets a copy of the fixture. What it gathers in left_ never reaches the parent, so
    // it judges the result itself and passes on only its exit code.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A new namespace may still share mount events with the old one. Making all its mounts
        // private keeps the two bind mounts below from showing up outside the child.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            // 77 tells the parent to skip the test. _exit ends the child on the spot, so it
            // neither returns into the test runner nor runs the fixture's destructor on the folder
            // the parent still uses.
            _exit(77);
        }
        const std::string outside = scratch_.Path("outside");
        for (const char* where : {"data/trash/entry/inner/mount", "data/trash/mounted"}) {
            if (mount(outside.c_str(), scratch_.Path(where).c_str(), nullptr, MS_BIND, nullptr) != 0) {
                _exit(77);
            }
        }
        const bool entryGone = Remove("entry");
        const bool mountGone = Remove("mounted");
        // The contains checks come first, so operator[] finds an existing key and adds none.
        const bool told = left_.size() == 2 && left_.contains("trash/entry/inner/mount") &&
                          left_.contains("trash/mounted") &&
                          left_["trash/mounted"] == "it is a mount, which the removal leaves";
        const bool otherGone = !fs::exists(scratch_.Path("data/trash/entry/other"));
        // && binds tighter than ?:, so the code is 0 only when all four conditions hold.
        _exit(!entryGone && !mountGone && told && otherGone ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "This user cannot mount a folder.";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(scratch_.Read("outside/kept"), "outside");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.Path("outside")), {}), 1);
}

} // namespace
} // namespace Base
