#pragma once

#include "base/clock.h"
#include "content/fs/meta/version_meta.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::FileSystem::Update {

/// One pass over the update servers. Every address in it carries the time of its start, so that no cache
/// answers.
class MetaFetch {
public:
    using Servers = std::vector<std::string>;
    using VersionRecord = std::shared_ptr<Overlay::VersionMeta>;

    /// A chain of relocations that is longer than this is taken for a cycle.
    static constexpr int kMostHops = 16;

    /// Each address is logged with this tag and format, after the file's name. Both texts must outlive the
    /// pass.
    MetaFetch(std::string_view tag, std::string_view format) : tag_(tag), format_(format) {}

    /// Asks the servers in order, with one of `DownloadService`'s fetches. Null when none gives a record.
    template <class Record>
    Record FromFirst(const Servers& servers, std::string_view file,
                     Record (*download)(const std::string&)) const {
        for (const std::string& server : servers) {
            if (Record record = download(Announce(server, file))) {
                return record;
            }
        }
        return nullptr;
    }

    /// Fetches "version.meta" from the servers, then from wherever it relocates to, and so on. Gives the last
    /// record; null when a hop has none, `onHop` refuses one, or the chain is too long.
    VersionRecord FollowRelocations(Servers servers,
                                    const std::function<bool(const VersionRecord&)>& onHop = nullptr) const;

private:
    /// Logs the address, and returns it.
    std::string Announce(const std::string& server, std::string_view file) const;

    std::string_view tag_;
    std::string_view format_;
    std::int64_t ticks_ = Base::DateTime::Now().Ticks();
};

} // namespace Quarlow::FileSystem::Update
