/*
 * Follows version records from server to server until one names no further servers, and builds the
 * timed addresses that the fetches use. `FollowRelocations` hands the servers of each hop to
 * `FromFirst`, which gets every address from `Announce`.
 */
#include "content/update/meta_fetch.h"

#include "app/channel/tester/package_type_manager.h"
#include "content/fs/const_value.h"
#include "content/update/download/download_service.h"
#include "core/log/log.h"

namespace Quarlow::FileSystem::Update {

MetaFetch::VersionRecord
MetaFetch::FollowRelocations(Servers servers, const std::function<bool(const VersionRecord&)>& onHop) const {
    for (int hop = 0; hop < kMostHops; ++hop) {
        VersionRecord record =
            FromFirst(servers, ConstValue::kVersionMeta, Download::DownloadService::DownloadVersionMeta);
        if (!record || (onHop && !onHop(record))) {
            return nullptr;
        }
        // A missing list and an empty one both end the chain. If the sixteenth record still names
        // servers, the loop runs out and the result is null.
        servers = record->GetRelocateServer().value_or(Servers());
        if (servers.empty()) {
            return record;
        }
    }
    Log::LogErrorFormat(tag_, "Still relocated after {0} hops, to {1:q}", kMostHops, servers.front());
    return nullptr;
}

std::string MetaFetch::Announce(const std::string& server, std::string_view file) const {
    std::string url =
        PackageTypeManager::GetPackUpdatePath(Base::Format("{0}/{1}?time={2}", server, file, ticks_));
    Log::LogInfoFormat(tag_, format_, file, url);
    return url;
}

} // namespace Quarlow::FileSystem::Update
