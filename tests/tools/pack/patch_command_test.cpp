/*
 * Packs a patch between two small versions of a package with the real packer, then checks the list
 * entry it prints and the archive it writes. The fixture prepares both versions, and a second test
 * feeds it pairs of folders that make no patch.
 */
#include "base/format.h"
#include "base/json.h"
#include "base/zip/zip_reader.h"
#include "support/child_process.h"
#include "support/memory_input.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::Field;

class PatchCommandTest : public testing::Test {
protected:
    PatchCommandTest() {
        // The two versions share "same", differ in the last byte of dir/changed, and have one file
        // each that the other lacks. The changed files are equally long, 100,001 bytes, so their
        // size does not give the change away.
        for (const std::string version : {"1", "2"}) {
            scratch.Write(version + "/version.meta",
                          R"({"name": "main", "fromversion": 0, "versionserver": [],
                "downloadserver": [], "version": )" +
                              version + "}");
            scratch.Write(version + "/same", "bytes");
            scratch.Write(version + "/dir/changed", std::string(100'000, 'x') + version);
            scratch.Write(Base::Format("{0}/only{0}", version), "");
        }
    }

    ProcessResult Pack(std::string_view from, std::string_view to) const {
        return RunProcess(
            {THORNWAKE_PACK, "patch", scratch.Path(from), scratch.Path(to), scratch.Path("out/p.zip")});
    }

    ScratchFolder scratch;
};

TEST_F(PatchCommandTest, PacksTheDifferenceAndPrintsTheListEntry) {
    const ProcessResult result = Pack("1/", "2");
    ASSERT_EQ(result.status, 0) << result.errors;
    Base::Json entry = Base::ParseJson(result.output);
    EXPECT_EQ(entry.at("size"), scratch.Read("out/p.zip").size());
    EXPECT_THAT(entry.dump(), testing::StartsWith(R"({"name":"p.zip","from":1,"to":2,"adler32":)"));

    Base::ZipReader patch(std::make_shared<MemoryInput>(scratch.Read("out/p.zip")), "patch");
    const auto name = &Base::ZipEntry::name;
    // "same" is left out because its bytes are equal. version.meta is left out as well, although
    // its version number differs.
    EXPECT_THAT(patch.Entries(), ElementsAre(Field(name, "files/dir/changed"), Field(name, "files/only2"),
                                             Field(name, "patch.json")));
    EXPECT_EQ(patch.Read("patch.json"), R"({"remove":["only1"]})");
}

TEST_F(PatchCommandTest, RefusesFoldersThatAreNotTwoVersionsInOrder) {
    // The pairs are a step backwards, a version against itself, a folder that does not exist, and
    // one that has no version.meta.
    for (const auto& [from, to] : {std::pair("2", "1"), {"1", "1"}, {"missing", "2"}, {"1/dir", "2"}}) {
        EXPECT_EQ(Pack(from, to).status, 1) << from << " " << to;
    }
    // Even the folder for the output must not have been made.
    EXPECT_FALSE(scratch.Exists("out"));
}

} // namespace
} // namespace Testing
