#include "base/files.h"

#include "base/errors.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

std::ptrdiff_t CountEntries(const std::string& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(Files, ReplacesAFileWholeAndLeavesNothingElse) {
    const Testing::ScratchFolder folder;
    const std::string path = folder.Path("new/folder/file");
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
    EXPECT_THROW(ReadFileIfPresent(folder.Path()), IoError);
    EXPECT_THROW(ReadFile(folder.Write("file", "x") + '\0' + ".png"), IoError);
}

TEST(Files, FailedWriteRaisesAndCleansUp) {
    const Testing::ScratchFolder folder;
    folder.Write("taken/file", "kept");
    EXPECT_THROW(WriteFileAtomically(folder.Path("taken"), "x"), IoError);
    EXPECT_THROW(WriteFileAtomically(folder.Path("taken/file/below"), "x"), IoError);
    EXPECT_EQ(folder.Read("taken/file"), "kept");
    EXPECT_EQ(CountEntries(folder.Path()), 1);
}

} // namespace
} // namespace Base
