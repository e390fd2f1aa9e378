/*
 * Checks the text made from the exception being handled, and the bounds check on indexing.
 */
#include "base/errors.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <stdexcept>
#include <vector>

namespace Base {
namespace {

template <class Thrown>
std::string DescribeThrown(Thrown thrown) {
    // Describing happens inside the handler, because an exception is current only there.
    try {
        throw thrown;
    } catch (...) {
        return DescribeCurrentException();
    }
}

TEST(Errors, DescribesWhateverWasThrown) {
    EXPECT_EQ(DescribeThrown(DuplicateKey("twice {0}")), "DuplicateKey: twice {0}");
    EXPECT_EQ(DescribeThrown(std::runtime_error("broken")), "std::runtime_error: broken");
    EXPECT_EQ(DescribeThrown(7), "Unknown exception of type int");
    EXPECT_EQ(
        DescribeThrown(std::filesystem::filesystem_error("symlink_status", "/data/gamedata/main",
                                                         std::make_error_code(std::errc::permission_denied))),
        "IoError: Cannot reach \"/data/gamedata/main\": Permission denied");
    // No handler is active here, so there is not even a type to name.
    EXPECT_EQ(DescribeCurrentException(), "Unknown exception");
}

TEST(Errors, AtChecksBothEnds) {
    std::vector<int> numbers{1, 2};
    At(numbers, 1) = 5;
    EXPECT_EQ(numbers[1], 5);
    EXPECT_THROW(At(numbers, -1), IndexOutOfRange);
    EXPECT_THROW(At(numbers, numbers.size()), IndexOutOfRange);
    // Cut to 32 bits, this index would become 0 and pass, so the check must compare the full
    // width.
    EXPECT_THROW(At(numbers, std::int64_t{1} << 32), IndexOutOfRange);
}

} // namespace
} // namespace Base
