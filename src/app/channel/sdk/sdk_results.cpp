/*
 * Turns the SDK's answers into structs and back into JSON for the scripts. For logins, the table
 * kLoginFields drives both directions, so a new field needs a member and one row there, and
 * reading and writing cannot drift apart.
 */
#include "app/channel/sdk/sdk_results.h"

#include "app/channel/json_record.h"
#include "base/json.h"
#include "core/vocabulary.h"

#include <variant>

namespace Quarlow {
namespace {

using Text = std::optional<std::string>;

// Ties a JSON key to the member that holds its value. The variant's alternative tells the type, by
// which the overloads of ReadField and FieldJson are picked.
struct LoginField {
    std::string_view key;
    std::variant<Text LoginRet::*, ResultCode LoginRet::*, LoginPlatform LoginRet::*> member;
};

/// In the order in which the scripts get them.
constexpr LoginField kLoginFields[] = {
    {"R_CODE", &LoginRet::code},
    {"R_MSG", &LoginRet::message},
    {"LOGIN_UID", &LoginRet::uid},
    {LoginRet::kTokenKey, &LoginRet::token},
    {"LOGIN_NAME", &LoginRet::name},
    {"LOGIN_PLATFORM", &LoginRet::platform},
    {"FACEBOOK_NAME", &LoginRet::facebookName},
    {"TWITTER_NAME", &LoginRet::twitterName},
    {"SUNVALE_NAME", &LoginRet::sunvaleName},
    {"GOOGLE_EMAIL", &LoginRet::googleEmail},
    {"APPLE_ID", &LoginRet::appleId},
    {LoginRet::kMigrationCodeKey, &LoginRet::migrationCode},
};

void ReadField(const JsonRecord& answer, std::string_view key, Text& text) {
    text = answer.OptionalText(key);
}

template <NamedEnum Code>
void ReadField(const JsonRecord& answer, std::string_view key, Code& code) {
    // A missing code reads as 0, which is DEVICE for a LoginPlatform, and 3 is FACEBOOK. A number
    // without an enumerator is kept and goes back out unchanged through FieldJson.
    code = static_cast<Code>(answer.Integer(key));
}

Json FieldJson(const Text& text) {
    // An absent text becomes null, so its key still reaches the scripts.
    return text ? Json(*text) : Json();
}

Json FieldJson(NamedEnum auto code) {
    return static_cast<int>(code);
}

} // namespace

InitRet InitRet::Read(const JsonRecord& answer) {
    return {.showLog = answer.Flag("SHOW_LOG")};
}

std::string InitRet::ToJson() const {
    return DumpJson({{"SHOW_LOG", showLog}});
}

LoginRet LoginRet::Read(const JsonRecord& answer) {
    LoginRet login;
    for (const LoginField& field : kLoginFields) {
        std::visit([&](auto member) { ReadField(answer, field.key, login.*member); }, field.member);
    }
    return login;
}

std::string LoginRet::ToJson() const {
    Json json;
    for (const auto& [key, member] : kLoginFields) {
        json[std::string(key)] = std::visit([this](auto field) { return FieldJson(this->*field); }, member);
    }
    return DumpJson(json);
}

} // namespace Quarlow
