/*
 * Decides once, in `Init`, whether this installation is a test pack, and answers from that
 * decision afterwards. The configuration's text comes from the data folder or else from the
 * package, is parsed, and has to pass the signature check and then the expiry check before it is
 * kept. The getters read the shared `State` without a lock, so `Init` must be done before other
 * threads ask. Outside a test pack they give empty texts, and the update address passes unchanged.
 */
#include "app/channel/tester/package_type_manager.h"

#include "app/channel/tester/tester_config.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/parse.h"
#include "base/text.h"
#include "content/fs/mirv_fs.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/path.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"

#include <exception>

namespace Quarlow {
namespace {

constexpr std::string_view kLogTag = "PackageTypeManager";
constexpr const char* kFileName = "cfgForTesterEncry.meta";
/// Far more than a configuration holds: a larger file, which may take no room on the disk, is none.
constexpr std::uint64_t kFileLimit = 1 << 20;

// The raw text and the accepted configuration are separate: a text that fails a check is still
// there to be shown, while `testPack` stays empty.
struct State {
    std::string testCfgString;
    std::optional<TesterConfig> testPack; ///< Only one that is signed and has not expired.
};

State& Shared() {
    return Immortal<State>();
}

std::optional<std::string> ReadInternalCopy() {
    const auto stream = FileSystem::MirvFS::OpenFileInInternalRoot(kFileName);
    // An empty stream counts as no file, so `Init` reports it as missing, not as malformed.
    if (!stream || !stream->CanRead() || stream->Length() <= 0) {
        return std::nullopt;
    }
    Log::LogInfo(kLogTag, "get from MirvFS");
    return stream->ReadToEnd();
}

/// The copy in the data folder when it holds a plain file of that name and of a configuration's size, else
/// the package's. A failure to read the first is logged, and gives none.
std::optional<std::string> ReadConfigFile() {
    std::optional<std::string> external;
    try {
        external =
            ReadFileIfPresent(Engine::Application::PersistentDataPath(), Config::ExternalName(kFileName),
                              {.refusedAsAbsent = true, .limit = kFileLimit});
    } catch (const IoError& error) {
        Log::LogInfo(kLogTag, "get from ExternalPath");
        Log::LogErrorFormat(kLogTag, "get from ExternalPath error:{0}", error);
        // The package's copy is not tried here: it stands in for a file that is absent, not for
        // one that fails to be read.
        return std::nullopt;
    }
    if (!external) {
        return ReadInternalCopy();
    }
    Log::LogInfo(kLogTag, "get from ExternalPath");
    return external;
}

std::optional<TesterConfig> ParseConfig(const std::string& text) {
    try {
        return TesterConfig::Parse(text);
    } catch (const FormatError& error) {
        Log::LogErrorFormat(kLogTag, "Deserialize testCfgEncry.json failed str:{0} e:{1}", text, error);
        return std::nullopt;
    }
}

// A wrong signature, a missing or unusable key and a signature that is not base64 all end in the
// same refusal; the catches only add the cause to the log.
bool CheckSignature(const TesterConfig& config) {
    try {
        if (config.IsSignedBy(Engine::Application::Settings().Text("tester.publicKey"))) {
            return true;
        }
    } catch (const NullReference& error) {
        Log::LogErrorFormat(kLogTag, "error : {0}", error);
    } catch (const Error& error) {
        Log::LogErrorFormat(kLogTag, "some errors e = {0}", error);
    }
    Log::LogError(kLogTag, "signature verify failed");
    return false;
}

bool CheckExpiry(const TesterConfig& config) {
    const std::optional<std::int64_t> lastSecond = TryParse<std::int64_t>(config.timeStamp);
    if (!lastSecond) {
        Log::LogError(kLogTag, "timeStamp long.Parse error");
    }
    // A timestamp that does not parse counts as 0, which is 1970, and so is refused as expired
    // after both errors are logged. The last second itself is still valid: with a timestamp of
    // 1000, a clock at 1000999 ms divides to 1000 and passes, and one at 1001000 ms is refused.
    if (lastSecond.value_or(0) < DateTime::UtcNow().UnixMilliseconds() / 1000) {
        Log::LogError(kLogTag, "signature lose efficacy");
        return false;
    }
    Log::LogInfo(kLogTag, "signature verify success");
    return true;
}

// The member pointer picks the text to return; `getterName` serves only the log.
std::string TestValue(std::string TesterConfig::*field, std::string_view getterName) {
    if (!PackageTypeManager::IsTestPack()) {
        Log::LogErrorFormat(kLogTag, "isTestPack is false, cant {0}", getterName);
        return {};
    }
    return (*Shared().testPack).*field;
}

} // namespace

void PackageTypeManager::Init() {
    State& state = Shared();
    // Clears what an earlier call found, so a file that has since gone leaves no test pack behind.
    state = {};
    const std::optional<std::string> text = ReadConfigFile();
    if (!text) {
        Log::LogInfo(kLogTag, "no cfgForTesterEncry.meta");
        return;
    }
    // The mark goes before parsing, and so is also absent from what `GetTestCfgString` returns.
    state.testCfgString = WithoutByteOrderMark(*text);
    std::optional<TesterConfig> config = ParseConfig(state.testCfgString);
    // The signature comes first, since the timestamp means something only once it is known to be
    // the signed one. The chain stops at the first failure, and `testPack` is set only when all
    // three hold.
    if (config && CheckSignature(*config) && CheckExpiry(*config)) {
        state.testPack = std::move(config);
    }
}

bool PackageTypeManager::IsTestPack() {
    return Shared().testPack.has_value();
}

const std::string& PackageTypeManager::GetTestCfgString() {
    return Shared().testCfgString;
}

std::string PackageTypeManager::GetTestPackServerListPath() {
    return TestValue(&TesterConfig::serverList, "GetTestPackServerListPath");
}

std::string PackageTypeManager::GetTestPackTAUrl() {
    return TestValue(&TesterConfig::analyticsUrl, "GetTestPackTAUrl");
}

std::string PackageTypeManager::GetTestPackTAAppId() {
    return TestValue(&TesterConfig::analyticsAppId, "GetTestPackTAAppId");
}

std::string PackageTypeManager::GetNoticeAddrPath() {
    // Asks `IsTestPack` itself instead of going through `TestValue`, so a normal installation logs
    // no error here.
    return IsTestPack() ? Shared().testPack->notice : "";
}

std::string PackageTypeManager::GetPackUpdatePath(std::string updatePath) {
    // The line is written for every address, and names the one given when its rewriting is refused.
    std::exception_ptr refusal;
    if (IsTestPack()) {
        try {
            // `Rewrite` works on a copy, so when it raises, `updatePath` still holds the address
            // given and the log line below can name it.
            updatePath = Shared().testPack->Rewrite(updatePath);
        } catch (const FormatError&) {
            refusal = std::current_exception();
        }
    }
    Log::LogInfoFormat(kLogTag, "PackUpdatePath isTestPack {0},updatePath:{1:q}", IsTestPack(), updatePath);
    if (refusal) {
        // Raised only now, after the line is logged; the caller gets the original `FormatError`.
        std::rethrow_exception(refusal);
    }
    return updatePath;
}

} // namespace Quarlow
