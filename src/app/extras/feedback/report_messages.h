#pragma once

#include "base/ordered_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::G7::Feedback {

struct RequestDataFileInfo {
    std::string filename;
    std::int64_t size = 0;
};

/// What is posted to the report server.
struct RequestData {
    /// Adds what the device and the application say of themselves. An absent text and an empty map are
    /// written as null.
    std::string ToJson() const;

    std::optional<std::string> feedbackType;
    std::optional<std::string> userId;
    std::optional<std::string> serverId;
    std::optional<std::string> message;
    Base::OrderedMap<std::string, std::string> others;
    Base::OrderedMap<std::string, int> luacodeVersion;
    std::vector<RequestDataFileInfo> files;
};

struct ResponseDataFileInfo {
    /// `text` with this file's authorization blanked, whole or in parts, since a store may echo them. Its
    /// cost follows the bytes of both, however many parts the authorization has.
    std::string WithoutAuthorization(std::string_view text) const;

    std::string filename;
    /// How many bytes the server accepts.
    std::int64_t filesize = 0;
    /// The file's address, after that of the store and a "/".
    std::string key;
    std::string authorization;
};

/// The report server's answer.
struct ResponseData {
    /// Absent for an empty text and for null. Raises `FormatError`, which never quotes the text.
    static std::optional<ResponseData> Parse(std::string_view text);
    /// An answer's text without its credentials.
    static std::string ForLog(std::string_view text);

    /// The first entry of that name, or null. Raises `NullReference` when it meets a null entry.
    const ResponseDataFileInfo* FindFile(std::string_view filename) const;

    /// The address of the object store.
    std::string ossUrl;
    /// Seconds since 1970: the time that the authorizations were signed for.
    std::int64_t date = 0;
    std::vector<std::optional<ResponseDataFileInfo>> files;
};

} // namespace Quarlow::G7::Feedback
