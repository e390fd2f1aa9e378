#pragma once

#include "base/json_fwd.h"
#include "base/ordered_map.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarlow::FileSystem::Overlay {

/// What "main" says about another package.
struct VersionMetaSubResourceInfo {
    static VersionMetaSubResourceInfo LoadFromJson(const Base::Json& object);
    Base::Json ToJObject() const;

    bool require = false; ///< Whether the package is installed without asking the player.
    std::vector<std::string> versionServer;
};

struct VersionMetaSmallInfo {
    static VersionMetaSmallInfo LoadFromJson(const Base::Json& object);
    Base::Json ToJObject() const;

    std::int64_t packageSize = 0;
    std::uint32_t packageAdler = 0;
    std::uint32_t packageCrc = 0;
    std::optional<std::string> packageName;
};

/// A package's "version.meta". It has no lock of its own.
class VersionMeta : public std::enable_shared_from_this<VersionMeta> {
public:
    using SubResources = Base::OrderedMap<std::string, VersionMetaSubResourceInfo>;

    /// Null for JSON null; raises for a malformed record.
    static std::shared_ptr<VersionMeta> LoadFromJson(const Base::Json& object);
    Base::Json ToJObject() const;

    const std::string& Name() const { return name_; }
    std::uint32_t Version() const { return version_; }
    std::uint32_t FromVersion() const { return fromVersion_; }
    bool CleanExternal() const { return cleanExternal_; }
    /// 1020304 is "1.2.3": the last two digits are not shown.
    std::string GetVersionString() const;

    const std::vector<std::string>& GetVersionServer() const { return versionServer_; }
    void AddVersionUrl(std::string url) { versionServer_.push_back(std::move(url)); }
    /// The servers of the next hop.
    const std::optional<std::vector<std::string>>& GetRelocateServer() const { return relocate_; }
    /// By package name. Entries that are no objects, or whose names could not be folders, were left out.
    const std::optional<SubResources>& GetSubResource() const { return subResource_; }

private:
    std::string name_;
    std::uint32_t version_ = 0;
    std::uint32_t fromVersion_ = 0;
    std::vector<std::string> versionServer_;
    std::vector<std::string> downloadServer_;
    std::optional<std::vector<std::string>> relocate_;
    std::optional<SubResources> subResource_;
    std::optional<VersionMetaSmallInfo> small_;
    bool cleanExternal_ = false;
};

} // namespace Quarlow::FileSystem::Overlay
