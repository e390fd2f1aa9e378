#pragma once

#include "base/json.h"
#include "base/ordered_set.h"
#include "mirvfs/file.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Mirvfs {

/// Whether a record's list of servers is one: null, which lists none, or an array of texts.
bool IsServerList(const Base::Json& list);

/// A package's "version.meta". Keys that mean nothing to the library are carried along.
class VersionRecord {
public:
    /// Raises unless it has the keys that every reader requires, and its "versionserver" and "downloadserver"
    /// are lists of servers.
    explicit VersionRecord(Base::Json document);
    /// Absent for a null file.
    static std::optional<VersionRecord> Read(const std::shared_ptr<File>& file);
    /// Version 0, without servers.
    static VersionRecord OfAbsentPackage(const std::string& name);

    std::uint32_t Version() const { return version_; }
    std::vector<std::string> DownloadServers() const;
    /// Does nothing when it is listed already.
    void AddVersionServer(const std::string& url);
    std::string ToText() const { return Base::DumpJson(document_, 2); }

private:
    Base::Json document_;
    std::uint32_t version_ = 0;
    /// Those of "versionserver", so that an address is looked for at the cost of its bytes.
    Base::OrderedSet<std::string> versionServers_;
};

} // namespace Mirvfs
