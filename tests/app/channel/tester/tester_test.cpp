#include "app/channel/tester/package_type_manager.h"
#include "app/channel/tester/rsa_helper.h"
#include "app/channel/tester/tester_config.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "core/config.h"
#include "support/client/client_test.h"
#include "support/stand_ins.h"
#include "support/tester/tester_signer.h"

#include <gmock/gmock.h>
#include <openssl/rsa.h>

#include <filesystem>

namespace Quarlow {
namespace {

using Base::Format;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::kFarFuture;
using Testing::PublicKeyText;

constexpr const char* kAddress = "https://live.example/live/version.meta";

class TesterPack : public Testing::ClientTest {
protected:
    using Hashing = Testing::TesterSigner::Hashing;
    using Replacements = Testing::TesterSigner::Replacements;

    std::string PublicKey() const { return signer_.PublicKey(); }

    template <class... Args>
    std::string SignedFile(const Args&... args) const {
        return signer_.SignedFile(args...);
    }

    static void WriteExternal(std::string_view text) {
        WriteFileAtomically(Config::ExternalPath() + "/cfgForTesterEncry.meta", text);
    }

private:
    Testing::TesterSigner signer_;
};

class TesterPackWithKey : public TesterPack {
protected:
    TesterPackWithKey() {
        package.Write("app.json", R"({"settings": {"tester": {"publicKey": ")" + PublicKey() + "\"}}}");
        package.Write("gamedata/cfgForTesterEncry.meta", "\xEF\xBB\xBF" + SignedFile());
    }
};

TEST_F(TesterPackWithKey, ASignedFileRewritesAddresses) {
    StartFileSystem();
    PackageTypeManager::Init();
    EXPECT_EQ(PackageTypeManager::GetPackUpdatePath(kAddress), "https://localhost/qa/version.meta");
    RunLua(R"(
        local pack = Quarlow.PackageTypeManager
        assert(pack.IsTestPack() and pack.GetNoticeAddrPath() == "news" and pack.GetTestCfgString():find("^{"))
        assert(pack.GetTestPackServerListPath() == "servers")
        assert(pack.GetTestPackTAUrl() == "url" and pack.GetTestPackTAAppId() == "id"))");
}

TEST_F(TesterPackWithKey, ABadExternalFileIsRefusedAndHidesTheShippedOne) {
    StartFileSystem();
    const struct {
        std::string text;
        std::vector<testing::Matcher<std::string>> errors;
    } cases[] = {
        {Replace(SignedFile(), "localhost", "evil"), {HasSubstr("verify failed")}},
        {SignedFile(kFarFuture, Hashing::Once), {HasSubstr("verify failed")}},
        {SignedFile("1000000000"), {HasSubstr("lose efficacy")}},
        {SignedFile("soon"), {HasSubstr("long.Parse error"), HasSubstr("lose efficacy")}},
        {R"({"sha1Signature": "a*=="})", {HasSubstr("some errors e = "), HasSubstr("verify failed")}},
        {"{}", {HasSubstr("verify failed")}},
        {R"({"updateStr": [null]})", {HasSubstr("Deserialize")}},
    };
    for (const auto& [text, errors] : cases) {
        SCOPED_TRACE(text);
        WriteExternal(text);
        PackageTypeManager::Init();
        EXPECT_THAT(appLog.TakeErrors(), testing::ElementsAreArray(errors));
        EXPECT_EQ(PackageTypeManager::GetPackUpdatePath(kAddress), kAddress);
        EXPECT_EQ(PackageTypeManager::GetTestCfgString(), text);
    }
}

TEST_F(TesterPackWithKey, OnlyAPlainFileInTheDataFolderHidesTheShippedOne) {
    using enum Testing::StandIn;
    StartFileSystem();
    const Testing::ScratchFolder outside;
    const std::string external = Config::ExternalPath() + "/cfgForTesterEncry.meta";
    Testing::ForEachStandIn(external, outside.Path(), "{}", [&](const Testing::StandIn standIn) {
        PackageTypeManager::Init();
        if (standIn == File || standIn == HardLinkOutside) {
            EXPECT_THAT(appLog.TakeErrors(), ElementsAre(HasSubstr("verify failed")));
            EXPECT_EQ(PackageTypeManager::GetPackUpdatePath(kAddress), kAddress);
        } else {
            EXPECT_EQ(PackageTypeManager::GetPackUpdatePath(kAddress), "https://localhost/qa/version.meta");
        }
    });
    // A file that takes no room on the disk, and would take all of the memory, is no configuration either.
    std::filesystem::remove_all(external);
    Testing::Plant(File, external, outside.Path(), "{}");
    std::filesystem::resize_file(external, std::uint64_t{8} << 40);
    PackageTypeManager::Init();
    EXPECT_EQ(PackageTypeManager::GetPackUpdatePath(kAddress), "https://localhost/qa/version.meta");
}

TEST_F(TesterPackWithKey, AnAddressThatGrowsPastItsBoundIsLoggedAndThenRefused) {
    StartFileSystem();
    Replacements doubling{{"live", "qa"}};
    doubling.resize(13, {"a", "aa"});
    WriteExternal(SignedFile(kFarFuture, Hashing::Twice, doubling));
    PackageTypeManager::Init();
    EXPECT_THAT([] { PackageTypeManager::GetPackUpdatePath(kAddress); },
                testing::ThrowsMessage<FormatError>(HasSubstr("longer than the bound of 8192 bytes")));
    EXPECT_TRUE(appLog.Has(Format("PackUpdatePath isTestPack True,updatePath:\"{0}\"", kAddress)));
    EXPECT_EQ(PackageTypeManager::GetPackUpdatePath("https://b.test/"), "https://b.test/");
    EXPECT_TRUE(appLog.Has("PackUpdatePath isTestPack True,updatePath:\"https://b.test/\""));
}

TEST(TesterConfigTest, ReplacementsThatWouldGrowAnAddressPastItsBoundAreRefused) {
    std::string doubling = R"({"updateStr": [{"src": "", "des": "x"}, {"src": "live", "des": "qe"})";
    for (int i = 0; i < 24; ++i) {
        doubling += R"(, {"src": "a", "des": "aa"})";
    }
    const TesterConfig config = TesterConfig::Parse(doubling + "]}");
    EXPECT_THAT([&] { config.Rewrite("https://a.example/version.meta"); },
                testing::ThrowsMessage<FormatError>(HasSubstr(
                    "cfgForTesterEncry.meta make an update address longer than the bound of 8192 bytes")));
    EXPECT_EQ(config.Rewrite("https://live.test/"), "https://qe.test/");
    EXPECT_EQ(config.Rewrite(std::string(8192, '/')), std::string(8192, '/'));
}

TEST(RSAHelperTest, AShortKeyIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(512), EVP_PKEY_free);
    EXPECT_EQ(RSAHelper::CreateRsaProviderFromPublicKey(PublicKeyText(key.get())), nullptr);
}

TEST_F(TesterPack, WithoutAKeyThereIsNoTestPack) {
    package.Write("gamedata/main/readme.txt", "");
    StartFileSystem();
    PackageTypeManager::Init();
    EXPECT_TRUE(appLog.Has("no cfgForTesterEncry.meta"));

    WriteExternal(SignedFile());
    PackageTypeManager::Init();
    EXPECT_EQ(PackageTypeManager::GetTestPackServerListPath() + PackageTypeManager::GetNoticeAddrPath(), "");
    EXPECT_THAT(appLog.TakeErrors(), ElementsAre(HasSubstr("error : "), HasSubstr("verify failed"),
                                                 HasSubstr("isTestPack is false")));
}

} // namespace
} // namespace Quarlow
