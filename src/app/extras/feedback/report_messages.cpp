/*
 * Converts between the feedback structures and JSON, and keeps credentials out of text meant for
 * the log. `ToJson` writes the report, `Parse` reads the server's answer, and `FindFile` looks up
 * what that answer says of one log. `ForLog` cleans a whole answer by field name, while
 * `WithoutAuthorization` searches free text for the authorization of one file.
 */
#include "app/extras/feedback/report_messages.h"

#include "app/channel/json_record.h"
#include "app/channel/platform_manager.h"
#include "base/json.h"
#include "base/part_blanking.h"
#include "base/text.h"
#include "content/fs/meta/meta_fields.h"
#include "content/fs/mirv_fs.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/device.h"

namespace Quarlow::G7::Feedback {
namespace {

using FileSystem::MetaFields::TextOrNull;

template <class Value>
Json ObjectOrNull(const OrderedMap<std::string, Value>& map) {
    // Stays null until the first key is assigned, which turns it into an object.
    Json object;
    for (const auto& [key, value] : map) {
        object[key] = value;
    }
    return object;
}

// A null entry stays an absent one, so that the list keeps its length and `FindFile` can tell that
// it was there.
std::optional<ResponseDataFileInfo> ReadFileInfo(const std::optional<JsonRecord>& record) {
    if (!record) {
        return std::nullopt;
    }
    return ResponseDataFileInfo{.filename = record->Text("filename"),
                                .filesize = record->Integer64("filesize"),
                                .key = record->Text("key"),
                                .authorization = record->Text("Authorization")};
}

/// The signatures and tokens in forms such as "Scheme id:signature" and "name=value&name=value". A value
/// that is too short to be one would only garble the text that it is taken out of.
std::vector<std::string> SecretParts(std::string authorization) {
    constexpr std::size_t kShortestSecret = 8;
    std::ranges::replace(authorization, ',', ' ');
    std::ranges::replace(authorization, '&', ' ');
    std::vector<std::string> secrets;
    for (const std::string& field : Split(authorization, ' ')) {
        // The padding goes first, or its "=" would be taken for the end of a name. "abcdefgh=="
        // becomes "abcdefgh", has no name and is kept whole.
        const std::string_view unpadded = TrimEnd(field, "=");
        const std::size_t nameEnd = unpadded.find_first_of("=:");
        // From "Scheme id:signature" come the fields "Scheme" and "id:signature". The first has 6
        // characters and is dropped, the second gives "signature" with 9 and is kept.
        const std::string_view value = nameEnd == unpadded.npos ? unpadded : unpadded.substr(nameEnd + 1);
        if (value.size() >= kShortestSecret) {
            secrets.emplace_back(value);
        }
    }
    return secrets;
}

} // namespace

std::string RequestData::ToJson() const {
    Json report;
    report["feedbacktype"] = TextOrNull(feedbackType);
    report["userid"] = TextOrNull(userId);
    report["serverid"] = TextOrNull(serverId);
    report["message"] = TextOrNull(message);
    report["platform"] = PlatformManager::GetPlatform();
    report["deviceModel"] = Engine::Device::Model();
    report["osVer"] = Engine::Device::OperatingSystem();
    report["clientResVer"] = FileSystem::MirvFS::GetVersion("main");
    report["bundleVer"] = Engine::Application::Version();
    report["bundleName"] = Engine::Application::Identifier();
    report["others"] = ObjectOrNull(others);
    report["luacode_version"] = ObjectOrNull(luacodeVersion);
    // An explicit array, so that a report without files would hold an empty list and not null.
    Json& list = report["files"] = Json::array();
    for (const RequestDataFileInfo& file : files) {
        list.push_back({{"filename", file.filename}, {"size", file.size}});
    }
    return DumpJson(report);
}

std::string ResponseDataFileInfo::WithoutAuthorization(std::string_view text) const {
    std::vector<std::string> secrets = SecretParts(authorization);
    // The whole is added as well, since the parts leave out names and short values.
    secrets.push_back(authorization);
    return BlankParts(text, secrets, "***");
}

std::optional<ResponseData> ResponseData::Parse(std::string_view text) {
    // Checked before parsing, because neither text holds a record. Spaces around "null" make no
    // difference.
    if (const std::string_view value = Trim(text); value.empty() || value == "null") {
        return std::nullopt;
    }
    const JsonRecord record = JsonRecord::Parse(text);
    ResponseData answer{.ossUrl = record.Text("OSSURL"), .date = record.Integer64("Date"), .files = {}};
    for (const std::optional<JsonRecord>& file : record.RecordsOrNulls("files")) {
        answer.files.push_back(ReadFileInfo(file));
    }
    return answer;
}

std::string ResponseData::ForLog(std::string_view text) {
    return JsonRecord::ForLog(text, {"Authorization", "OSSAccessKeyId", "Signature", "policy"});
}

const ResponseDataFileInfo* ResponseData::FindFile(std::string_view filename) const {
    for (const std::optional<ResponseDataFileInfo>& file : files) {
        if (!file) {
            // Only a null entry ahead of the match raises, as the search stops at the first hit.
            throw NullReference("The answer lists a null file.");
        }
        if (file->filename == filename) {
            // Points into `files`, so it is valid only while this answer lives and its list is
            // unchanged.
            return &*file;
        }
    }
    return nullptr;
}

} // namespace Quarlow::G7::Feedback
