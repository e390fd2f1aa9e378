#include "mirvfs/update/version_record.h"

#include "base/format.h"
#include "base/parse.h"

#include <algorithm>

namespace Mirvfs {

using Base::Json;

bool IsServerList(const Json& list) {
    return list.is_null() || (list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& entry) {
                                  return entry.is_string();
                              }));
}

VersionRecord::VersionRecord(Json document) : document_(std::move(document)) {
    for (const char* key : {"name", "version", "fromversion", "versionserver", "downloadserver"}) {
        if (!document_.contains(key)) {
            throw Base::FormatError(Base::Format("The version record lacks {0:q}.", key));
        }
    }
    for (const char* key : {"versionserver", "downloadserver"}) {
        if (!IsServerList(document_[key])) {
            throw Base::FormatError(Base::Format("The version record's {0:q} is no list of texts.", key));
        }
    }
    const Json& version = document_["version"];
    version_ = Base::Parse<std::uint32_t>(version.is_string() ? version.get<std::string>() : version.dump());
    for (const Json& server : document_["versionserver"]) {
        versionServers_.Add(server.get<std::string>());
    }
}

std::optional<VersionRecord> VersionRecord::Read(const std::shared_ptr<File>& file) {
    return file ? std::optional(VersionRecord(Base::ParseJson(file->ReadAll()))) : std::nullopt;
}

VersionRecord VersionRecord::OfAbsentPackage(const std::string& name) {
    return VersionRecord(Json{{"name", name},
                              {"version", 0},
                              {"fromversion", 0},
                              {"versionserver", Json::array()},
                              {"downloadserver", Json::array()}});
}

std::vector<std::string> VersionRecord::DownloadServers() const {
    const Json& servers = document_.at("downloadserver");
    return {servers.begin(), servers.end()};
}

void VersionRecord::AddVersionServer(const std::string& url) {
    if (versionServers_.Add(url)) {
        document_["versionserver"].push_back(url);
    }
}

} // namespace Mirvfs
