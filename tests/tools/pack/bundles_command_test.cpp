/*
 * Runs the packer's bundles command as a child process on a scratch folder, then opens the
 * archives it wrote to check their entries. The steps build on one another: a run with no source,
 * a good run, and a run with one broken template added.
 */
#include "base/zip/zip_reader.h"
#include "support/child_process.h"
#include "support/memory_input.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(BundlesCommand, PacksEachBundleFolderAndReportsWhatItCannot) {
    const Testing::ScratchFolder folder;
    const auto pack = [&] {
        return Testing::RunProcess({THORNWAKE_PACK, "bundles", folder.Path("in"), folder.Path("out")});
    };
    const auto open = [&](const std::string& path) {
        return Base::ZipReader(std::make_shared<Testing::MemoryInput>(folder.Read(path)), path);
    };
    // Nothing has been written to "in" yet, so the source folder does not exist.
    EXPECT_EQ(pack().status, 1);

    folder.Write("in/ui/.hidden", "");
    folder.Write("in/ui/main/window.template.json", R"({"k": "@fx.assetbundle:spark"})");
    folder.Write("in/ui/main/texts/title.txt", "Title");
    folder.Write("in/fx.assetbundle/deep/spark.txt", "Spark");
    folder.Write("in/marked/.bundle", "");
    folder.Write("in/marked/deep/a.txt", "A");
    ASSERT_EQ(pack().status, 0);
    EXPECT_EQ(open("out/ui/main").Read("texts/title.txt"), "Title");
    EXPECT_EQ(open("out/fx.assetbundle").Read("deep/spark.txt"), "Spark");
    // The folder holds .bundle and deep/a.txt, yet one entry is expected.
    EXPECT_EQ(open("out/marked").Entries().size(), 1U);
    // The reference "@fx.assetbundle:spark" in the window template is what makes ui/main depend on
    // fx.assetbundle.
    EXPECT_THAT(open("out/resources").Read("AssetBundleManifest.asset.json"),
                testing::ContainsRegex(R"("ui/main": \[\s*"fx.assetbundle"\s*\])"));

    folder.Write("in/ui/main/broken.template.json", "{");
    const Testing::ProcessResult broken = pack();
    EXPECT_EQ(broken.status, 1);
    EXPECT_THAT(broken.errors, HasSubstr("ui/main/broken.template.json"));
}

} // namespace
