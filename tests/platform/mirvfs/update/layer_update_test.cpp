/*
 * Checks that a stop request ends a commit that is busy removing a very deep folder. The test
 * builds the chain, starts the commit, and lets a second thread request the stop once the number
 * of open descriptors shows that the removal is under way.
 */
#include "base/async/cancellation.h"
#include "base/descriptor.h"
#include "mirvfs/update/layer_update.h"
#include "support/patience.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

namespace Testing {
namespace {

// The listing itself holds a descriptor and is counted too. That does not matter here, because
// only differences between two counts are used.
std::ptrdiff_t OpenDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

TEST(LayerUpdateTest, AStopEndsTheRemovalOfADeepFolderInTheWayOfAFileThatMovesIn) {
    ScratchFolder package;
    const std::string layer = package.Path("res");
    // Where the update puts a file: a chain of folders whose removal takes many seconds.
    package.Write("res/deep/kept", "");
    Base::Descriptor folder(open(package.Path("res/deep").c_str(), O_RDONLY | O_DIRECTORY));
    // Each folder is made relative to its parent's descriptor, because a path through 100,000
    // levels would exceed the system's length limit. The assignment lets go of the parent, so the
    // loop does not run out of descriptors.
    for (int depth = 0; depth < 100'000 && folder; ++depth) {
        ASSERT_EQ(mkdirat(folder.Number(), "d", 0755), 0);
        folder = Base::Descriptor(openat(folder.Number(), "d", O_RDONLY | O_DIRECTORY));
    }
    ASSERT_TRUE(folder);
    // Lets go of the deepest folder before descriptors are counted.
    folder = Base::Descriptor(-1);

    const std::unique_ptr<Mirvfs::Disk> disk = Mirvfs::Disk::Within(package.Path());
    std::stop_source stop;
    Mirvfs::LayerUpdate update(*disk, Mirvfs::LayerFolders(layer), stop.get_token());
    update.Write("deep", "a file");
    // The removal keeps a few folders on its way down open.
    const std::ptrdiff_t before = OpenDescriptors();
    const std::jthread stopper([&] {
        // Waiting for more than 16 extra descriptors means that the stop arrives in the middle of
        // the descent and not before it.
        EXPECT_TRUE(WaitUntil([&] { return OpenDescriptors() > before + 16; }));
        stop.request_stop();
    });
    EXPECT_THROW(update.Commit(), Base::OperationCancelled);
    // The top of the chain is still there, so the commit gave up instead of finishing the removal
    // first.
    EXPECT_TRUE(std::filesystem::is_directory(package.Path("res/deep/d")));
}

} // namespace
} // namespace Testing
