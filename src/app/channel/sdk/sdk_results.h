#pragma once

#include "app/channel/sdk/result_code.h"

#include <optional>
#include <string>
#include <string_view>

// What the publisher's SDK answers. `Read` raises `FormatError` for a field of the wrong kind; `ToJson` gives
// the compact text that the scripts get.

namespace Quarlow {

class JsonRecord;

enum class LoginPlatform { DEVICE, MIGRATIONCODE, TWITTER, FACEBOOK, SUNVALE, GOOGLE, APPLE };

constexpr auto EnumNames(LoginPlatform) {
    using enum LoginPlatform;
    return Base::Enumerators<DEVICE, MIGRATIONCODE, TWITTER, FACEBOOK, SUNVALE, GOOGLE, APPLE>();
}

struct InitRet {
    static InitRet Read(const JsonRecord& answer);
    std::string ToJson() const;

    bool showLog = false;
};

struct LoginRet {
    /// The fields of an answer that no log may show.
    static constexpr std::string_view kTokenKey = "LOGIN_TOKEN";
    static constexpr std::string_view kMigrationCodeKey = "MIGRATION_CODE";

    static LoginRet Read(const JsonRecord& answer);
    std::string ToJson() const;

    ResultCode code = ResultCode::OK;
    std::optional<std::string> message;
    std::optional<std::string> uid;
    std::optional<std::string> token; ///< Secret.
    std::optional<std::string> name;
    LoginPlatform platform = LoginPlatform::DEVICE;
    std::optional<std::string> facebookName;
    std::optional<std::string> twitterName;
    std::optional<std::string> sunvaleName;
    std::optional<std::string> googleEmail;
    std::optional<std::string> appleId;
    std::optional<std::string> migrationCode; ///< Secret.
};

/// An answer that only tells that something happened.
struct EmptyRet {
    std::string ToJson() const { return "{}"; }
};

} // namespace Quarlow
