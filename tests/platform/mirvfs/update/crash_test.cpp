/*
 * Runs a package update against a simulated disk that fails at a chosen step, and repeats it for
 * each step in turn. The constructor builds one of four starting states and saves a copy, which
 * `Rewind` restores before each round. `Run` plays one start of the application up to its first
 * failure; `ExpectRecovery` then checks which version is mounted and that a run on a healthy disk
 * reaches the goal. `allowed` and `hops`, set by `Expect`, tell both what to aim for.
 */
#include "base/async/cancellation.h"
#include "mirvfs/update/trash.h"
#include "mirvfs/update/update_state.h"
#include "package_fixture.h"
#include "simulated_disk.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Fault = SimulatedDisk::Fault;
using Mirvfs::Folder;
using Mirvfs::UpdateState;
using testing::AnyOfArray;

// A step number far beyond the length of a run, so that a disk made with it does not fail.
constexpr int kNever = 1'000'000;

enum class Scenario { FirstUpdate, LaterUpdate, Install, Upgrade };

class CrashTest : public PackageTest, public testing::WithParamInterface<Scenario> {
protected:
    CrashTest() {
        // Changed files keep their sizes, so that no check by size can cover up a mixture.
        Define(1, {{"kept", "1"}, {"a", "1"}, {"dir/b", "1"}, {"shipped", "1"}});
        Define(2, {{"kept", "1"}, {"a", "2"}, {"dir/b", "2"}, {"shipped", "1"}, {"x", "2"}, {"y/z", "2"}});
        // Version 3 turns the file `x` into a folder and the folder `y` into a file, and it lacks
        // `shipped`. A merge from version 2 thus has to replace each kind by the other and to
        // delete.
        Define(3, {{"kept", "1"}, {"a", "3"}, {"dir/b", "3"}, {"x/z", "3"}, {"y", "3"}});
        if (GetParam() != Scenario::Install) {
            Ship(1);
        }
        switch (GetParam()) {
        case Scenario::FirstUpdate:
            // Two patches lead from 1 to 3, but version 2 is not allowed: a run cut short must not
            // leave the step in between mounted.
            Expect({1, 3}, {CachePatch(1, 2), CachePatch(2, 3)});
            break;
        case Scenario::LaterUpdate:
            Update(1, 2);
            Expect({2, 3}, {CachePatch(2, 3)});
            break;
        case Scenario::Install:
            // Nothing is shipped here, so a run cut short may leave no mountable version at all,
            // shown as -1, or version 0, from which the patch leads to 3.
            Expect({-1, 0, 3}, {CachePatch(0, 3)});
            break;
        case Scenario::Upgrade:
            Define(4, {{"kept", "4"}});
            // The order matters: the update to 2 is in place before version 3 is shipped, so the
            // stored layers are older than the package.
            Update(1, 2);
            Ship(3);
            Expect({3, 4}, {CachePatch(3, 4)});
            break;
        }
        fs::copy(root, scratch.Path("before"), fs::copy_options::recursive);
    }

    void Expect(std::vector<std::int64_t> versions, const std::vector<Base::Json>& patches) {
        allowed = std::move(versions);
        hops = Hops(static_cast<std::uint32_t>(allowed.back()), patches);
    }

    void Rewind() const {
        fs::remove_all(root);
        fs::copy(scratch.Path("before"), root, fs::copy_options::recursive);
    }

    // Each call makes a new state, as a restart would, so that what is on disk is all that carries
    // over.
    UpdateState StateOn(Mirvfs::Disk& disk) const {
        return UpdateState("main", Folder(scratch.Path("app/main")), Folder(persistent), &disk);
    }

    /// A start of the application, up to its first failure, with the emptying of the trash that follows its
    /// clean-up. True when the merge reported success.
    bool Run(Mirvfs::Disk& disk) const {
        UpdateState state = StateOn(disk);
        return Run(state, disk);
    }

    bool Run(UpdateState& state, Mirvfs::Disk& disk, const std::stop_token& stop = {}) const {
        bool merged = false;
        try {
            state.CheckRes();
            state.CheckNewVersion(hops);
            state.WriteInitialVersionMeta();
            state.Merge();
            // Set between the merge and the clean-up: a failure in `Clean` or in emptying the
            // trash still counts as merged, and `ExpectRecovery` then accepts the goal alone.
            // Exceptions other than the two caught below leave the function and fail the test.
            merged = true;
            state.Clean();
            Mirvfs::EmptyTrash(disk, persistent + "/trash", stop);
        } catch (const Base::IoError&) {
            return merged;
        } catch (const Base::OperationCancelled&) {
            return merged;
        }
        return true;
    }

    /// The old tree or the new, and then the new. Nothing is downloaded again.
    void ExpectRecovery(bool merged) const {
        SimulatedDisk disk(root, Fault::Crash, kNever);
        // After an upgrade the layers are stale until they have been checked.
        const std::optional<std::int64_t> unchecked =
            GetParam() != Scenario::Upgrade ? std::optional(MountedVersion()) : std::nullopt;
        const bool passed = StateOn(disk).CheckRes();
        const std::int64_t version = MountedVersion();
        EXPECT_EQ(passed, version >= 0);
        EXPECT_EQ(unchecked.value_or(version), version);
        EXPECT_THAT(version, AnyOfArray(merged ? std::vector{allowed.back()} : allowed));

        // The second run must finish from whatever the first one left, and must leave no temporary
        // files or trash.
        EXPECT_TRUE(Run(disk));
        EXPECT_EQ(MountedVersion(), allowed.back());
        EXPECT_THAT(Snapshot(persistent + "/temp"), testing::IsEmpty());
        if (fs::exists(persistent + "/trash")) {
            EXPECT_THAT(Snapshot(persistent + "/trash"), testing::IsEmpty());
        }
    }

    /// Calls `check` with a fresh disk for each step of the run, until the failing step lies beyond the last.
    void ForEachStep(Fault fault, const std::function<void(SimulatedDisk&)>& check) const {
        for (int step = 0; !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "failing step " << step);
            Rewind();
            SimulatedDisk disk(root, fault, step);
            check(disk);
            // A disk that has not failed means that `step` lies past the end of the run, so all
            // steps have been tried. The lower bound catches a run that did next to nothing and
            // would make the test pass without testing much.
            if (!disk.HasFailed()) {
                EXPECT_GT(step, 20);
                return;
            }
        }
    }

    const std::string root = scratch.Path("data");
    std::vector<std::int64_t> allowed; ///< The versions that may be mounted; the goal is the last.
    std::string hops;
};

TEST_P(CrashTest, APowerCutAtAnyStepLeavesTheOldVersionOrTheNew) {
    ForEachStep(Fault::Crash, [&](SimulatedDisk& disk) {
        const bool merged = Run(disk);
        ExpectRecovery(merged); // Only the process died.

        const std::size_t count = disk.UnsyncedCount();
        // Which unsynced changes outlive the power cut: none, all, only the last, or every second
        // one. With 4 changes the third choice keeps index 3 and the fourth keeps 1 and 3, so
        // later changes survive without earlier ones. Writing `change + 1 == count` avoids a
        // subtraction that would wrap at a count of 0.
        const std::function<bool(std::size_t)> outcomes[] = {
            [](std::size_t) { return false; },
            [](std::size_t) { return true; },
            [count](std::size_t change) { return change + 1 == count; },
            [](std::size_t change) { return change % 2 == 1; },
        };
        for (const auto& survives : outcomes) {
            disk.CutPower(survives);
            // `merged` still applies after the power cut: once the merge has reported success,
            // losing unsynced changes must not bring the old version back.
            ExpectRecovery(merged);
        }
    });
}

TEST_P(CrashTest, ADiskThatFillsUpAtAnyStepLeavesTheOldVersionOrTheNew) {
    ForEachStep(Fault::Full, [&](SimulatedDisk& disk) {
        const bool merged = Run(disk);
        // These two scenarios start from layers that are already valid, so checking them must
        // succeed without any room to write.
        if (GetParam() == Scenario::FirstUpdate || GetParam() == Scenario::LaterUpdate) {
            EXPECT_TRUE(StateOn(disk).CheckRes()) << "while it is still full";
            EXPECT_THAT(MountedVersion(), AnyOfArray(allowed));
        }
        ExpectRecovery(merged);
    });
}

TEST_P(CrashTest, AStopAtAnyStepLeavesWhatAKillThereWould) {
    ForEachStep(Fault::Stop, [&](SimulatedDisk& disk) {
        UpdateState state = StateOn(disk);
        std::stop_source quit;
        // The handler cancels the state for the update's own steps and the token for the emptying
        // of the trash, since `Run` passes the token only to the latter.
        disk.onStop = [&state, &quit] {
            state.Cancel();
            quit.request_stop();
        };
        const bool merged = Run(state, disk, quit.get_token());
        EXPECT_EQ(disk.RemovedAfterStop(), 0);
        ExpectRecovery(merged);
    });
}

TEST_P(CrashTest, AFailedMergeCanBeTriedAgain) {
    ForEachStep(Fault::Transient, [&](SimulatedDisk& disk) {
        UpdateState state = StateOn(disk);
        // The retry uses the same `UpdateState`, so an operation that fails must leave the object
        // fit for a second call. A second failure escapes and fails the test. `CheckNewVersion`
        // gets no retry and must not run into a disk error.
        const auto twiceIfNeeded = [&](auto operation) {
            try {
                (state.*operation)();
            } catch (const Base::IoError&) {
                (state.*operation)();
            }
        };
        twiceIfNeeded(&UpdateState::CheckRes);
        state.CheckNewVersion(hops);
        twiceIfNeeded(&UpdateState::WriteInitialVersionMeta);
        twiceIfNeeded(&UpdateState::Merge);
        EXPECT_EQ(MountedVersion(), allowed.back());
        // Drops all unsynced changes. The goal can only stay mounted if `Merge` had synced what it
        // needs before it returned.
        disk.CutPower([](std::size_t) { return false; });
        EXPECT_EQ(MountedVersion(), allowed.back());
    });
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CrashTest,
                         testing::Values(Scenario::FirstUpdate, Scenario::LaterUpdate, Scenario::Install,
                                         Scenario::Upgrade));

} // namespace
} // namespace Testing
