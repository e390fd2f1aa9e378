/*
 * Exercises how the update records are read from JSON, queried and written back. Most tests start
 * from one valid version record, change a few keys by a merge, and compare the parsed object's
 * output with the expected document. The rest cover patch lists, download lists and application
 * entries, including how an entry is picked by medium and how version strings compare.
 */
#include "base/json.h"
#include "content/fs/meta/app_update_meta.h"
#include "content/fs/meta/download_patch_info.h"
#include "content/fs/meta/update_meta.h"
#include "support/client/client_test.h"

namespace Quarlow::FileSystem {
namespace {

using Overlay::PatchMeta;
using Overlay::VersionMeta;
using namespace Update;
using MetaTest = Testing::ClientTest;

/// A version record of the required keys, with `changes` merged in; a null takes a key out.
Json Record(std::string_view changes = "{}") {
    // A merge replaces arrays whole, and a patch that is not an object replaces the entire record,
    // so "[]" yields an empty array instead of a record.
    Json record = ParseJson(
        R"({"name": "main", "version": 123456789, "fromversion": 1, "versionserver": ["v"], "downloadserver": []})");
    record.merge_patch(ParseJson(changes));
    return record;
}

TEST_F(MetaTest, AVersionRecordIsWrittenBackInOrderWithoutItsEmptyParts) {
    // 5000000000 needs more than 32 bits, and 4294967295 is the largest unsigned 32-bit value;
    // both must survive the round trip.
    const Json full = Record(R"({"relocate": ["r"],
        "subresource": {"z": {"require": true, "versionserver": ["s"]}, "a": {"require": false, "versionserver": []}},
        "small": {"packagesize": 5000000000, "packageadler": 2, "packagecrc": 4294967295, "packagename": "p"},
        "cleanexternal": true})");
    EXPECT_EQ(VersionMeta::LoadFromJson(full)->ToJObject(), full);

    // The string "1" is read as the number 1. The empty relocation list, the package of size 0 and
    // both unusable subresources are left out on writing, while "CleanExternal" does not match and
    // the flag stays false.
    const auto bare =
        VersionMeta::LoadFromJson(Record(R"({"relocate": [], "small": {"packagesize": 0}, "fromversion": "1",
        "subresource": {"number": 1, "../up": {"require": true, "versionserver": []}}, "CleanExternal": true})"));
    EXPECT_TRUE(appLog.TakeError("../up"));
    EXPECT_TRUE(bare->GetRelocateServer());
    EXPECT_EQ(bare->ToJObject(), Record(R"({"cleanexternal": false})"));
    // 123456789 splits into 123, 45, 67 and 89, and the last two digits are not shown.
    EXPECT_EQ(bare->GetVersionString(), "123.45.67");
}

TEST_F(MetaTest, MalformedDocumentsRaise) {
    // Required keys match by exact case, so "Name" does not stand in for a removed "name".
    // 4294967296 is one past the unsigned 32-bit range.
    for (const char* changes :
         {R"({"fromversion": null})", R"({"name": null, "Name": "main"})", R"({"version": -1})",
          R"({"version": 4294967296})", R"({"version": "x"})", R"({"versionserver": "v"})",
          R"({"subresource": {"a": {"require": true}}})", "[]"}) {
        EXPECT_THROW(VersionMeta::LoadFromJson(Record(changes)), Error) << changes;
    }
    EXPECT_THROW(PatchMeta::LoadFromJson(ParseJson("{}")), Error);
    EXPECT_THROW(PatchMeta::LoadFromJson(ParseJson("[1]")), Error);
    EXPECT_THROW(AppUpdateMeta::LoadFromJson(ParseJson(R"({"app": {}})")), Error);
    // A null document means no record and gives a null pointer, unlike a malformed one, which
    // raises.
    EXPECT_EQ(VersionMeta::LoadFromJson(Json()), nullptr);
    EXPECT_EQ(PatchMeta::LoadFromJson(Json()), nullptr);
}

TEST_F(MetaTest, ListsSkipNullsAndMatchKeysLoosely) {
    // Here "Patch" and "To" are accepted in another case, and the value under "name" is kept over
    // the one under "NAME". Unknown keys are dropped, and missing numbers are written as 0.
    const auto hops = UpdateMetaList::LoadFromJson(
        ParseJson(R"([null, {"Patch": [null, {"NAME": "no", "name": "p", "To": 2, "other": 1}]}])"));
    hops->list.push_back({VersionMeta::LoadFromJson(Record())});
    Json expected =
        ParseJson(R"([{"patch": [{"name": "p", "from": 0, "to": 2, "adler32": 0, "crc32": 0, "size": 0}]}])");
    expected.push_back({{"version", Record(R"({"cleanexternal": false})")}});
    EXPECT_EQ(ParseJson(hops->ToJson()), expected);

    const auto files = DownloadPatchInfoList::LoadFromJson(
        ParseJson(R"([null, {"urls": ["u"], "fullpath": "/c", "filename": "p", "needdownload": true}])"));
    ASSERT_EQ(files->list.size(), 1u);
    EXPECT_EQ(files->list[0].LocalPath(), "/c/p");
    EXPECT_TRUE(files->list[0].needDownload);
}

TEST_F(MetaTest, AnApplicationEntryIsChosenByMedium) {
    const auto meta = AppUpdateMeta::LoadFromJson(ParseJson(R"({"gone": null, "other": [{"media": "x"}],
        "app": [{"version": "1"}, {"version": "2", "media": "shop"}, {"version": "3", "media": ""}]})"));
    // The medium is compared by exact case. "Shop" therefore falls back to the entry that has no
    // medium, as does an empty medium, which does not pick the entry whose medium is "".
    EXPECT_EQ(meta->GetAppUpdateMetaDate("app", "shop")->version, "2");
    EXPECT_EQ(meta->GetAppUpdateMetaDate("app", "Shop")->version, "1");
    EXPECT_EQ(
        DumpJson(meta->GetAppUpdateMetaDate("app", "")->ToJObject()),
        R"({"version":"1","latestversion":null,"appurl":null,"packageurl":null,"sdkparam":null,"media":null})");
    // Nothing matches and no entry lacks a medium, so there is no fallback.
    EXPECT_EQ(meta->GetAppUpdateMetaDate("other", ""), nullptr);
    EXPECT_FALSE(meta->HasNewAppVersion("gone", "0", ""));
    EXPECT_FALSE(meta->HasLatestAppVersion("app", "0", ""));
    EXPECT_TRUE(appLog.TakeError("HasLatestAppVersion e = "));
}

TEST_F(MetaTest, ApplicationVersionsArePaddedAtTheFront) {
    // The shorter version gets zeros in front: "1.3" counts as 0.1.3 and is older than 1.2.1,
    // while "9.9" counts as 0.9.9 and is older than 1.0.0. Parts compare as numbers, so 10 is
    // above 9. A part that is no number gives false and a logged error.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.4", "1.0.5", true}, {"1.0.4", "1.0.4", false}, {"1.0.4", "1.0.3", false}, {"1.9", "1.10", true},
        {"1.3", "1.2.1", true},   {"1.0.0", "9.9", false},   {"1.0.4", "2.0.x", false},
    };
    for (const auto& [current, offered, expected] : cases) {
        // One query reads "version" and the other "latestversion"; giving both the same value lets
        // one table of cases serve the two.
        const Json entry = {{"version", offered}, {"latestversion", offered}};
        const auto meta = AppUpdateMeta::LoadFromJson({{"app", Json::array({entry})}});
        EXPECT_EQ(meta->HasNewAppVersion("app", current, ""), expected) << current << " " << offered;
        EXPECT_EQ(meta->HasLatestAppVersion("app", current, ""), expected) << current << " " << offered;
    }
    EXPECT_TRUE(appLog.TakeError("HasNewAppVersion e = "));
    EXPECT_TRUE(appLog.TakeError("HasLatestAppVersion e = "));
    EXPECT_TRUE(appLog.Has(R"(HasLatestAppVersion： oldVersion = 1.3, latestVersion = "1.2.1")"));
}

} // namespace
} // namespace Quarlow::FileSystem
